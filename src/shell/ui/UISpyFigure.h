#pragma once

#include <string>

#include "engine/scene/Component.h"

class Skeleton;
struct SpyData;

/// Shows a spy on a screen: the skeleton of its gender, in its suit. "kit/SpyFigure" is its template.
class UISpyFigure : public Component {
    COMPONENT(UISpyFigure, Component)

public:
    /// The spy that the player has chosen.
    static const SpyData& SelectedSpy();
    static std::string SkinOf(const SpyData& spy);
    static std::string CelebrationOf(const SpyData& spy);

    /// Shows that spy, standing idle.
    void SetSpy(const SpyData& spy);
    /// Shows that spy, celebrating if the player has won it.
    void Present(const SpyData& spy, bool isLoop);

    void PlayIdle(bool isLoop = true);
    void PlayHappy(bool isLoop);
    void PlayDie();

    /// The skeleton on show.
    Skeleton& Shown() const;

    /// An animation, or one round of a loop, has ended; with its name.
    Event<const std::string&> m_eventComplete;

private:
    void OnCreate() override;

    Skeleton* m_skeletonSpyMan = nullptr;
    Skeleton* m_skeletonSpyGirl = nullptr;
    std::string m_celebration = "happy";
};
