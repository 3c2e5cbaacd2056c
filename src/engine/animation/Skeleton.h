#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Drawable.h"

class Sprite;
struct BonePose;
struct SkeletonAnimation;
struct SkeletonData;

/// Shows and animates a cut-out character with its origin on the node, in the world or on a canvas.
class Skeleton : public Drawable {
    COMPONENT(Skeleton, Drawable)
public:
    Skeleton();
    ~Skeleton() override;

    bool HasSkin(std::string_view name) const;
    /// An unknown skin is logged and changes nothing.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return m_skin; }

    /// Starts the animation from its beginning, fading from the pose on show. Unless it loops, it holds its last pose.
    /// An unknown animation is logged and changes nothing.
    void Play(std::string_view name, bool isLoop);
    const std::string& AnimationName() const { return m_animation; }
    bool IsLooping() const { return m_isLoop; }

    /// How far the named bone is from its rest, as drawn now. The bone must exist.
    const BonePose& PoseOf(std::string_view bone) const;

    /// Gives the name of an animation that has reached its end; a loop does so at the end of every round.
    Event<const std::string&> m_eventComplete;
    /// Gives the name of each event that the animation passes.
    Event<const std::string&> m_eventCue;

private:
    /// What a slot shows, kept so that its sprite is looked up only when it changes.
    struct Shown {
        const std::string* name = nullptr;
        const Sprite* sprite = nullptr;
    };

    void OnCreate() override;
    void OnDeactivate() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    void RaiseDueEvents();
    void RefreshPose();
    void RefreshSprites();
    const Sprite* FindSprite(const std::string& name) const;

    const SkeletonData* m_data = nullptr;
    std::string m_skin;
    std::string m_animation;
    bool m_realTime = false;

    const SkeletonAnimation* m_playing = nullptr;
    bool m_isLoop = false;
    bool m_hasEnded = false;
    /// The share of the animation that has been played.
    float m_progress = 0;
    size_t m_nextEvent = 0;

    /// Whether the figure has been on show since it was activated; until then there is nothing to fade from.
    bool m_hasBeenSeen = false;
    float m_fadeSecondsLeft = 0;
    std::vector<BonePose> m_fadeFrom;
    std::vector<BonePose> m_pose;
    std::vector<Shown> m_shown;
};
