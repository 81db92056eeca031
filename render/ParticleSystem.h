#pragma once
// The bubbles: small textured squares that rise from one emitter point, drift
// sideways, fade and are born again at the emitter.
#include <GL/glew.h>

struct Particle {
    float m_position[3] = {}; // relative to the emitter
    float m_velocity[3] = {};
    float m_acceleration[3] = {};
    float m_life = 0.0f;
    float m_fade = 0.0f;
    float m_halfSize = 0.0f;
    float m_color[3] = {};
    // This frame's sideways and depth shimmer of the drawn square.
    float m_shimmer[2] = {};
};

class CParticleSystemBase {
public:
    CParticleSystemBase() = default;
    virtual ~CParticleSystemBase();
    CParticleSystemBase(const CParticleSystemBase&) = delete;
    CParticleSystemBase& operator=(const CParticleSystemBase&) = delete;

    // count = n; allocates n particles with zero position, velocity and
    // acceleration; false when they cannot be had (the system then holds none).
    virtual bool Init(int n);
    virtual void Update() = 0;

    int m_count = 0;
    Particle* m_particles = nullptr;
    // How many particles Init allocated: the most that are ever drawn or moved.
    int m_allocated = 0;
};

constexpr int kBubbleParticles = 200;

class CParticleSystem : public CParticleSystemBase {
public:
    CParticleSystem() = default;

    // The base Init, birth values for every particle, then the two pictures.
    bool Init(int n) override;
    void SetPaused(bool paused) { m_paused = paused; }
    // Stores the count, held within the allocated particles; unless paused
    // draws that many, takes the speed factor from the rate and updates.
    // The rays flag is accepted for the callers' sake and draws nothing.
    void Draw(int count, bool rays, int rate);
    // Draw without the drawing: the same counts, random draws and update, so
    // the particles can be aged at start-up without rendering thousands of
    // squares nobody sees.
    void Age(int count, int rate);
    void Update() override;

    // Parts of Init: birth values for every allocated particle (with the
    // current speed factor), and the loading of "Particle1" and "Particle2".
    void InitParticles();
    void LoadTextures();
    // New birth values; the half size only when `initial`.
    void Birth(Particle& p, bool initial) const;
    // Draw's body; `emit` false leaves out the GL calls only.
    void Step(int count, int rate, bool emit);

    bool m_paused = true;
    GLuint m_textures[2] = {};
    float m_speedFactor = 1.0f;
};
