#pragma once

#include <string>

#include "engine/animation/AnimationTrack.h"
#include "engine/scene/Component.h"

/// Plays named animations, called states, on its node and the named nodes below it. When it is activated it plays its
/// default state, unless it has been given another meanwhile.
class Animator : public Component {
    COMPONENT(Animator, Component)
public:
    struct State {
        std::string name;
        std::vector<AnimationTrack> tracks;
        std::vector<std::pair<float, std::string>> events;
        float duration = 0;
        bool loops = false;
        /// The state that follows by itself.
        std::string next;
    };
    struct States {
        std::vector<State> all;
    };

    /// A state that does not loop has ended; with its name.
    Event<const std::string&> m_eventEnd;
    /// A named event within a state has been reached.
    Event<const std::string&> m_eventNamed;

    /// Starts the state from its beginning and shows its first pose at once. An unknown name is logged.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const { return IndexOf(state) != kNone; }
    bool IsPlaying(std::string_view state) const { return m_current != kNone && m_current == IndexOf(state); }
    void SetRealTime(bool isRealTime) { m_realTime = isRealTime; }
    /// 1 plays the states as they are written.
    void SetSpeed(float speed) { m_speed = speed; }

private:
    static constexpr int kNone = -1;

    struct Binding {
        Ref<Node> node;
        AnimationTrack::Poser pose;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAnimate() override;
    int IndexOf(std::string_view state) const;
    void Pose(int state, float time);

    States m_states;
    std::string m_default;
    bool m_realTime = false;

    /// For each state, for each track.
    std::vector<std::vector<Binding>> m_bindings;
    int m_current = kNone;
    float m_time = 0;
    float m_speed = 1;
    size_t m_nextEvent = 0;
    /// Counts the starts and stops, to notice one made by a handler.
    int m_turn = 0;
};

void ReadValue(const Json& json, Animator::States& states);
