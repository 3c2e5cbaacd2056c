#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace {

constexpr size_t kMaxParticles = 500;
constexpr float kLongestStep = 0.1f;

float Within(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem, m_sprites, m_colors, m_burst, m_rate, m_delay, m_duration, m_loop, m_playOnActivate,
                   m_realTime, m_trail, m_area, m_radius, m_direction, m_speed, m_life, m_size, m_angle, m_spin,
                   m_align, m_gravity, m_drag, Optional(m_sizeCurve), Optional(m_alphaCurve));

void ParticleSystem::Play() {
    m_clock = -m_delay;
    m_owed = 0;
    m_isEmitting = true;
    m_hasBurst = false;
}

void ParticleSystem::OnActivate() {
    Base::OnActivate();
    Clear();
    if (m_playOnActivate) Play();
}

void ParticleSystem::OnAnimate() {
    const float seconds = std::min(m_realTime ? Time::RealDelta() : Time::Delta(), kLongestStep);
    const float damping = std::max(0.f, 1 - m_drag * seconds);
    const float fall = m_gravity * seconds * TrailScale();
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity - Vec2(0, fall)) * damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_isEmitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    m_clock += seconds;
    if (m_clock < 0) return;
    m_owed += m_rate * seconds + (std::exchange(m_hasBurst, true) ? 0 : m_burst);
    for (; m_owed >= 1; --m_owed) Emit();
    if (m_clock < m_duration && (m_rate > 0 || m_loop)) return;
    m_isEmitting = m_loop;
    m_clock = 0;
    m_hasBurst = false;
}

void ParticleSystem::Emit() {
    const Sprite* sprite = AnyOf(m_sprites);
    if (!sprite || m_particles.size() >= kMaxParticles) return;
    const Vec2 heading = DirectionAt(Within(m_direction));
    const Vec2 inArea{Within({-.5f, .5f}), Within({-.5f, .5f})};
    const Vec2 emitter = m_trail ? GetNode().WorldMatrix().origin * kPixelsPerUnit : Vec2(0);
    const float scale = TrailScale();
    m_particles.push_back({.position = emitter + (inArea * m_area + heading * Within(m_radius)) * scale,
                           .velocity = heading * Within(m_speed) * scale,
                           .angle = Within(m_angle),
                           .spin = Within(m_spin),
                           .size = Within(m_size) * scale,
                           .age = 0,
                           .life = std::max(Within(m_life), Time::kFixedStep),
                           .sprite = sprite,
                           .color = AnyOf(m_colors)});
}

Affine ParticleSystem::ParticlesToNode() const {
    const Affine pixels = Affine::From(Vec2(0), 0, Vec2(m_trail ? 1 / kPixelsPerUnit : PixelSize()));
    return m_trail ? GetNode().WorldMatrix().Inverse() * pixels : pixels;
}

float ParticleSystem::TrailScale() const {
    return m_trail ? GetNode().WorldScale().y * PixelSize() * kPixelsPerUnit : 1;
}

void ParticleSystem::Draw(Painter& painter) {
    if (m_particles.empty()) return;
    const Affine toNode = ParticlesToNode();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float scale = particle.size * m_sizeCurve.Evaluate(t) / particle.sprite->Size().x;
        const float angle = m_align ? AngleOf(particle.velocity) : particle.angle;
        painter.Draw(*particle.sprite, toNode * Affine::From(particle.position, angle, Vec2(scale)),
                     particle.color.WithAlpha(particle.color.a * m_alphaCurve.Evaluate(t)));
    }
}
