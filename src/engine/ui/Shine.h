#pragma once

#include "engine/render/Visual.h"

class Image;

/// Sweeps a slanted band of light across the Image on its node, on demand or over and over. It runs on real time.
class Shine : public Visual {
    COMPONENT(Shine, Visual)
public:
    void Play() { m_clock = 0; }
    bool IsPlaying() const { return m_clock < m_duration; }

    void Paint(Painter& painter) override;

private:
    void OnActivate() override;
    void OnAnimate() override;

    float m_duration = 0.6f;
    /// Seconds from one sweep to the next; 0 sweeps only on demand.
    float m_interval = 0;
    float m_brightness = 0.7f;
    float m_clock = 0;
};
