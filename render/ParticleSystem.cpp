/*
 * Keeps a fixed array of bubble particles, gives each random birth values, draws them as textured
 * squares and moves them one step per call. Init allocates and births every particle, then loads
 * the two pictures. Each frame Draw or Age runs Step, which sets the live count, rolls the
 * shimmer, optionally emits quads, sets the speed factor from the rate and calls Update, which
 * rebirths particles that leave the height band or run out of life.
 */
#include "render/ParticleSystem.h"

#include "app/Assets.h"
#include "platform/Rand.h"
#include "render/GLSink.h"

#include <algorithm>
#include <new>
#include <string>

CParticleSystemBase::~CParticleSystemBase()
{
    delete[] m_particles;
    m_particles = nullptr;
}

bool CParticleSystemBase::Init(int n)
{
    delete[] m_particles;
    m_particles = nullptr;
    m_allocated = 0;
    m_count = 0;
    // A negative count fails with nothing allocated; zero allocates an empty array and succeeds.
    if (n < 0)
        return false;
    m_particles = new (std::nothrow) Particle[static_cast<size_t>(n)];
    if (!m_particles)
        return false;
    m_allocated = n;
    m_count = n;
    return true;
}

bool CParticleSystem::Init(int n)
{
    if (!CParticleSystemBase::Init(n))
        return false;
    InitParticles();
    LoadTextures();
    return true;
}

void CParticleSystem::InitParticles()
{
    for (int i = 0; i < m_allocated; ++i)
        Birth(m_particles[i], true);
}

void CParticleSystem::LoadTextures()
{
    const std::string folder = GetTempFolder();
    if (folder.empty())
        return; // no private folder: nowhere to extract to; the squares stay plain
    const struct {
        int id;
        const char* name;
    } pictures[2] = {{IDR_PARTICLE1, "Particle1"}, {IDR_PARTICLE2, "Particle2"}};
    for (int k = 0; k < 2; ++k) {
        const std::string name = pictures[k].name;
        ExtractResourceFile(pictures[k].id, folder, name);
        LoadTexture(folder + name + ".bmp", &m_textures[k]);
        DeleteTempFile(folder + name + ".ad");
        DeleteTempFile(folder + name + ".bmp");
    }
}

void CParticleSystem::Birth(Particle& p, bool initial) const
{
    // The order of CrtRand draws fixes the random sequence: 12 draws with initial and 11 without.
    // Position x is 0..0.04 and y -1..-0.96 in steps of 0.005, z 0..0.025.
    p.m_position[0] = static_cast<float>((CrtRand() % 9) * 0.005);
    p.m_position[1] = static_cast<float>((CrtRand() % 9) * 0.005 - 1.0);
    p.m_position[2] = static_cast<float>((CrtRand() % 6) * 0.005);
    const int left = CrtRand() % 9000;
    // A difference of two draws, so sideways speed is symmetric, about plus or minus 0.063.
    p.m_velocity[0] = static_cast<float>((left - CrtRand() % 9000) * 0.000007);
    // Rising speed and its push scale with m_speedFactor as it stands when the birth happens.
    p.m_velocity[1] = static_cast<float>((CrtRand() % 9000) * 0.000042 * m_speedFactor);
    p.m_velocity[2] = static_cast<float>((CrtRand() % 9000) * 0.000001);
    p.m_acceleration[0] = 0.0f;
    p.m_acceleration[1] = static_cast<float>(m_speedFactor * 0.005);
    p.m_acceleration[2] = 0.0f;
    p.m_life = 200.0f;
    if (initial)
        p.m_halfSize = static_cast<float>((CrtRand() % 10 + 1) * 0.1);
    p.m_fade = static_cast<float>((CrtRand() % 50) * 0.05);
    for (float& c : p.m_color)
        c = static_cast<float>(CrtRand() % 255);
}

void CParticleSystem::Draw(int count, bool /*rays*/, int rate)
{
    Step(count, rate, true);
}

void CParticleSystem::Age(int count, int rate)
{
    Step(count, rate, false);
}

void CParticleSystem::Step(int count, int rate, bool emit)
{
    // A bubble-count setting below 0 would ask for more than were allocated.
    m_count = std::clamp(count, 0, m_allocated);
    // The count is stored before the pause test, so a paused system still takes the new count.
    if (m_paused)
        return;
    // The shimmer is drawn in particle order whether or not anything is
    // emitted: ageing must leave the random sequence where drawing would.
    for (int i = 0; i < m_count; ++i) {
        Particle& p = m_particles[i];
        p.m_shimmer[0] = static_cast<float>((CrtRand() % 20) * 0.01);
        p.m_shimmer[1] = static_cast<float>((CrtRand() % 20) * 0.01);
    }
    if (emit) {
        // Even particles show "Particle2", odd ones "Particle1". Blending adds
        // and the depth test is off, so drawing each picture's squares
        // together gives the same pixels with two binds instead of one each.
        for (int first = 0; first < 2 && first < m_count; ++first) {
            // With first 0 the even particles use m_textures[1]; with only one particle the loop
            // makes only the first pass.
            gls::BindTexture2D(m_textures[first == 0 ? 1 : 0]);
            gls::Begin(GL_QUADS);
            for (int i = first; i < m_count; i += 2) {
                const Particle& p = m_particles[i];
                // The shimmer moves x and z only; y is used as stored. Corners go (-h,-h),
                // (-h,+h), (+h,+h), (+h,-h), with texture corners turning the same way.
                const float x = p.m_position[0] + p.m_shimmer[0], y = p.m_position[1];
                const float z = p.m_position[2] + p.m_shimmer[1];
                const float h = p.m_halfSize;
                gls::TexCoord2f(0.0f, 0.0f);
                gls::Vertex3f(x - h, y - h, z);
                gls::TexCoord2f(1.0f, 0.0f);
                gls::Vertex3f(x - h, y + h, z);
                gls::TexCoord2f(1.0f, 1.0f);
                gls::Vertex3f(x + h, y + h, z);
                gls::TexCoord2f(0.0f, 1.0f);
                gls::Vertex3f(x + h, y - h, z);
            }
            gls::End();
        }
    }
    // Rate 4 gives 0.25 and rate 0 gives 0.01; it is set after drawing and before Update, so
    // particles reborn in this step already use it.
    m_speedFactor = rate != 0 ? 1.0f / static_cast<float>(rate) : 0.01f;
    Update();
}

void CParticleSystem::Update()
{
    const int count = std::clamp(m_count, 0, m_allocated);
    for (int i = 0; i < count; ++i) {
        Particle& p = m_particles[i];
        for (int k = 0; k < 3; ++k)
            p.m_position[k] += p.m_velocity[k];
        p.m_velocity[1] += p.m_acceleration[1];
        p.m_life -= p.m_fade;
        // Rebirth at height -25 or below, 140 or above, or life 0 or below; with life 200 and fade
        // up to 2.45 that takes at least 82 steps unless the band is left first.
        if (p.m_position[1] <= -25.0f || p.m_position[1] >= 140.0f || p.m_life <= 0.0f)
            Birth(p, false);
    }
}
