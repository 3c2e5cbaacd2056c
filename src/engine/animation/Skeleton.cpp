/*
 * Plays a skeleton's animations and draws its slots as sprites. Play and OnAnimate move
 * m_progress, from which RefreshPose works out the bones and RefreshSprites the picture in each
 * slot. Draw then only combines these results, walking the bones from parent to child. m_data
 * holds the shared description and must be set before the other methods are used.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Skeleton, m_data, m_skin, m_animation, m_realTime);

namespace {

constexpr float kFadeSeconds = 0.15f;

/// Where a bone ends up, with all that its parents hand down.
struct Placement {
    Affine toNode;
    float angle = 0;
    float alpha = 1;
};

Placement Place(const SkeletonData::Bone& bone, const BonePose& pose, const Placement& parent) {
    // An upright bone cancels the turn of its parents: with a parent at 30 and a pose of 10 it
    // turns by -20, which leaves 10 in all.
    const float angle = bone.isUpright ? pose.angle - parent.angle : pose.angle;
    const Vec2 position = bone.position + Vec2(pose.x, pose.y);
    const Affine toParent = Affine::From(position, angle, Vec2(pose.scaleX, pose.scaleY) * pose.scale);
    return {parent.toNode * toParent, parent.angle + angle, parent.alpha * pose.alpha};
}

}  // namespace

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

bool Skeleton::HasSkin(std::string_view name) const {
    return m_data->skins.contains(name);
}

void Skeleton::SetSkin(std::string_view name) {
    if (!HasSkin(name)) {
        Log::Error("{}: no skin \"{}\"", m_data->path, name);
        return;
    }
    m_skin = std::string(name);
    // RefreshSprites looks up a sprite only when its name changes. A new skin keeps the names but
    // changes the pictures, so the old entries have to go.
    m_shown.clear();
    RefreshSprites();
}

void Skeleton::Play(std::string_view name, bool isLoop) {
    const auto animation = m_data->animations.find(name);
    if (animation == m_data->animations.end()) {
        Log::Error("{}: no animation \"{}\"", m_data->path, name);
        return;
    }
    m_animation = animation->first;
    m_playing = &animation->second;
    m_isLoop = isLoop;
    m_hasEnded = false;
    m_progress = 0;
    m_nextEvent = 0;
    // The pose on show may itself be halfway through a fade, so a new animation takes over from
    // there without a jump.
    m_fadeFrom = m_pose;
    m_fadeSecondsLeft = m_hasBeenSeen ? kFadeSeconds : 0;
    RefreshPose();
    RefreshSprites();
}

const BonePose& Skeleton::PoseOf(std::string_view bone) const {
    return m_pose[m_data->BoneIndex(bone)];
}

void Skeleton::OnCreate() {
    m_pose.resize(m_data->bones.size());

    // The template's skin and animation are only wishes until they have been checked.
    const std::string skin = std::exchange(m_skin, m_data->skins.begin()->first);
    if (!skin.empty()) SetSkin(skin);
    // An animation started before this point is kept. The name is emptied first, so an unknown one
    // does not stay behind as the current animation.
    if (!m_playing && !m_animation.empty()) Play(std::exchange(m_animation, {}), true);
    RefreshSprites();
}

void Skeleton::OnDeactivate() {
    Base::OnDeactivate();
    // The next Play after hiding starts without a fade.
    m_hasBeenSeen = false;
}

void Skeleton::OnAnimate() {
    m_hasBeenSeen = true;
    if (!m_playing) return;

    const float seconds = m_realTime ? Time::RealDelta() : Time::Delta();
    m_fadeSecondsLeft -= seconds;
    // Progress is a share, not seconds: 0.5 seconds of a 2 second animation add 0.25.
    if (!m_hasEnded) m_progress += seconds / m_playing->seconds;
    // Comes before the refreshes, so that they show what a handler may have started.
    RaiseDueEvents();
    RefreshPose();
    RefreshSprites();
}

void Skeleton::RaiseDueEvents() {
    // A handler may play something else or hide the figure, so the state is read afresh after each one.
    while (IsActive() && !m_hasEnded) {
        const auto& events = m_playing->events;
        if (m_nextEvent < events.size() && events[m_nextEvent].time <= m_progress) {
            m_eventCue.Raise(events[m_nextEvent++].name);
        } else if (m_progress >= 1) {
            m_hasEnded = !m_isLoop;
            // A loop keeps its overrun, so a progress of 2.5 completes two rounds, with their
            // events, and goes on at 0.5.
            m_progress = m_isLoop ? m_progress - 1 : 1;
            m_nextEvent = 0;
            // The state is already settled here, so a handler's Play is not overwritten. The name
            // is copied because that Play would change m_animation while handlers still refer to
            // it.
            m_eventComplete.Raise(std::string(m_animation));
        } else {
            return;
        }
    }
}

void Skeleton::RefreshPose() {
    m_pose.resize(m_data->bones.size());
    m_playing->Pose(m_progress, m_pose);
    if (m_fadeSecondsLeft <= 0) return;

    // The share runs from 0 to 1 as the fade runs out; with 0.075 of the 0.15 seconds left it is
    // 0.5.
    const float share = Eased(Ease::smooth, 1 - m_fadeSecondsLeft / kFadeSeconds);
    for (size_t bone = 0; bone < m_pose.size(); ++bone) {
        // Bones that snap take the new pose at once.
        if (!m_data->bones[bone].snaps) m_pose[bone] = BonePose::Blend(m_fadeFrom[bone], m_pose[bone], share);
    }
}

void Skeleton::RefreshSprites() {
    m_shown.resize(m_data->slots.size());
    for (size_t slot = 0; slot < m_shown.size(); ++slot) {
        const std::string* name = m_playing ? m_playing->SpriteAt(slot, m_progress) : nullptr;
        if (!name) name = &m_data->slots[slot].sprite;
        // Compares addresses, not text. A failed lookup is kept too, so a missing sprite is not
        // logged again on each frame.
        if (name != m_shown[slot].name) m_shown[slot] = {name, FindSprite(*name)};
    }
}

const Sprite* Skeleton::FindSprite(const std::string& name) const {
    const auto skin = m_data->skins.find(m_skin);
    // An empty name means that the slot shows nothing, which is no error.
    if (name.empty() || skin == m_data->skins.end()) return nullptr;

    const std::string path = SkeletonData::SpritePath(skin->second, name);
    const Sprite* sprite = Sprite::Find(path);
    if (!sprite) Log::Error("{}: no sprite {}", m_data->path, path);
    return sprite;
}

void Skeleton::Draw(Painter& painter) {
    const Placement origin{Affine::From(Vec2(0), 0, Vec2(PixelSize()))};
    std::vector<Placement> placements;
    // A bone's parent must come before it in the list, because its placement is read from this
    // vector while it is still being filled.
    placements.reserve(m_pose.size());
    for (const SkeletonData::Bone& bone : m_data->bones)
        placements.push_back(Place(bone, m_pose[placements.size()], bone.parent ? placements[*bone.parent] : origin));

    // Slots are painted in list order, so later ones cover earlier ones.
    for (size_t slot = 0; slot < m_shown.size(); ++slot) {
        const Placement& placement = placements[m_data->slots[slot].bone];
        // A bone scaled to nothing in one direction has a zero determinant and no area to draw.
        const bool isVisible = m_shown[slot].sprite && placement.alpha > 0 && placement.toNode.Determinant() != 0;
        if (isVisible) painter.Draw(*m_shown[slot].sprite, placement.toNode, Color().WithAlpha(placement.alpha));
    }
}
