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
    p.m_position[0] = static_cast<float>((CrtRand() % 9) * 0.005);
    p.m_position[1] = static_cast<float>((CrtRand() % 9) * 0.005 - 1.0);
    p.m_position[2] = static_cast<float>((CrtRand() % 6) * 0.005);
    const int left = CrtRand() % 9000;
    p.m_velocity[0] = static_cast<float>((left - CrtRand() % 9000) * 0.000007);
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
    if (m_paused)
        return;
    for (int i = 0; i < m_count; ++i) {
        // The jitter is drawn whether or not the square is emitted: ageing
        // must leave the random sequence where drawing would have left it.
        const float jx = static_cast<float>((CrtRand() % 20) * 0.01);
        const float jz = static_cast<float>((CrtRand() % 20) * 0.01);
        if (!emit)
            continue;
        const Particle& p = m_particles[i];
        gls::BindTexture2D(m_textures[(i % 2 != 0) ? 0 : 1]);
        const float x = p.m_position[0] + jx, y = p.m_position[1], z = p.m_position[2] + jz;
        const float h = p.m_halfSize;
        gls::Begin(GL_QUADS);
        gls::TexCoord2f(0.0f, 0.0f);
        gls::Vertex3f(x - h, y - h, z);
        gls::TexCoord2f(1.0f, 0.0f);
        gls::Vertex3f(x - h, y + h, z);
        gls::TexCoord2f(1.0f, 1.0f);
        gls::Vertex3f(x + h, y + h, z);
        gls::TexCoord2f(0.0f, 1.0f);
        gls::Vertex3f(x + h, y - h, z);
        gls::End();
    }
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
        if (p.m_position[1] <= -25.0f || p.m_position[1] >= 140.0f || p.m_life <= 0.0f)
            Birth(p, false);
    }
}
