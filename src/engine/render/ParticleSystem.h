#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Affine.h"
#include "engine/render/Drawable.h"

class Sprite;

/// Throws out short-lived sprites: a burst, a steady stream or both. It starts anew whenever it is activated.
/// Lengths are design pixels, and a pair is a range to draw from.
class ParticleSystem : public Drawable {
    COMPONENT(ParticleSystem, Drawable)
public:
    /// Starts emitting from the beginning; particles in flight carry on.
    void Play();
    /// Stops emitting; particles in flight carry on.
    void Stop() { m_isEmitting = false; }
    void Clear() { m_particles.clear(); }
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float age;
        float life;
        const Sprite* sprite;
        Color color;
    };

    void OnActivate() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;
    void RunEmitter(float seconds);
    void Emit();
    /// From the space that the particles live in to the node's.
    Affine ParticlesToNode() const;
    /// A trail lies still in the world, so each of its particles keeps the scale that the node had at its birth.
    float TrailScale() const;

    std::vector<const Sprite*> m_sprites;
    std::vector<Color> m_colors;
    int m_burst = 0;
    /// Particles a second.
    float m_rate = 0;
    float m_delay = 0;
    /// How long the stream lasts, and the time between the bursts of a loop.
    float m_duration = 1;
    bool m_loop = false;
    bool m_playOnActivate = true;
    bool m_realTime = false;
    /// Particles stay behind when the node moves.
    bool m_trail = false;

    /// They are born within a box of this size, then `m_radius` along their direction.
    Vec2 m_area{0};
    Vec2 m_radius{0};
    Vec2 m_direction{0, 360};
    Vec2 m_speed{100};
    Vec2 m_life{0.5f};
    /// The sprite's width.
    Vec2 m_size{24};
    Vec2 m_angle{0};
    Vec2 m_spin{0};
    /// Turns the sprite's right side to where it flies.
    bool m_align = false;
    float m_gravity = 0;
    float m_drag = 0;
    /// Over a life from 0 to 1.
    Curve m_sizeCurve{{{0, 1}}};
    Curve m_alphaCurve{{{0.6f, 1}, {1, 0}}};

    std::vector<Particle> m_particles;
    float m_clock = 0;
    float m_owed = 0;
    bool m_isEmitting = false;
    bool m_hasBurst = false;
};
