/*
 * Reads named states from JSON and plays one at a time. OnCreate binds each state's tracks to
 * nodes, Play selects a state, and OnAnimate moves its time on, poses the nodes and raises the
 * events that are due. Handlers may start or stop animations themselves, so m_turn is compared
 * after each event to see whether the state in hand is still the current one.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace {

// So that a state of a whole number of frames is not made a frame longer by rounding.
constexpr float kTimeTolerance = 1e-4f;

Animator::State ReadState(const std::string& name, const Json& json) {
    Animator::State state{name};
    for (const auto& [key, value] : json.items()) {
        if (key == "loop") {
            ReadValue(value, state.loops);
        } else if (key == "next") {
            ReadValue(value, state.next);
        } else if (key == "events") {
            value.get_to(state.events);
            std::ranges::sort(state.events);
        } else if (key != "duration") {
            // A key that is none of the reserved words is the target of a track.
            state.duration = std::max(state.duration, state.tracks.emplace_back(key, value).Duration());
        }
    }
    if (!state.events.empty()) state.duration = std::max(state.duration, state.events.back().first);
    // A written duration wins over the computed one, even if it is shorter: tracks of 0.5 and an
    // event at 0.8 give 0.8, unless "duration" says 0.6.
    ReadMember(json, "duration", state.duration);
    return state;
}

}  // namespace

void ReadValue(const Json& json, Animator::States& states) {
    for (const auto& [name, state] : json.items()) states.all.push_back(ReadState(name, state));
}

REGISTER_COMPONENT(Animator, m_states, m_default, m_realTime);

void Animator::OnCreate() {
    for (const State& state : m_states.all) {
        // Added even for a state without tracks, so that m_bindings has the same indexes as
        // m_states.all.
        std::vector<Binding>& bindings = m_bindings.emplace_back();
        for (const AnimationTrack& track : state.tracks) {
            try {
                Node* node = track.NodeName().empty() ? &GetNode() : GetNode().Find(track.NodeName());
                if (!node) throw ContentError("there is no node " + track.NodeName());
                bindings.push_back({node, track.Attach(*node)});
            } catch (const ContentError& error) {
                // A track that cannot be bound is logged and left out; the others still play.
                Log::Error("{}: animation \"{}\": {}", GetNode().Path(), state.name, error.what());
            }
        }
    }
}

void Animator::OnActivate() {
    if (m_current == kNone && !m_default.empty()) Play(m_default);
}

void Animator::OnDeactivate() {
    m_current = kNone;
    ++m_turn;
}

void Animator::Play(std::string_view state) {
    // An unknown name leaves kNone here, so it also stops the state that was playing.
    m_current = IndexOf(state);
    m_time = 0;
    m_nextEvent = 0;
    ++m_turn;
    if (m_current == kNone) return Log::Error("{}: there is no animation \"{}\"", GetNode().Path(), state);
    // Before OnCreate there are no bindings yet; the state is kept, and OnAnimate poses it later.
    if (!m_bindings.empty()) Pose(m_current, 0);
}

void Animator::OnAnimate() {
    if (m_current == kNone) return;
    const State& state = m_states.all[m_current];
    const int turn = m_turn;
    m_time += m_speed * (m_realTime ? Time::RealDelta() : Time::Delta());
    const float reached = m_time + kTimeTolerance;
    const bool isOver = reached >= state.duration;

    // Held at the duration, so that a long frame still ends on the exact last pose.
    Pose(m_current, isOver ? state.duration : m_time);
    while (turn == m_turn && m_nextEvent < state.events.size() && state.events[m_nextEvent].first <= reached) {
        m_eventNamed.Raise(state.events[m_nextEvent++].second);
    }
    if (turn != m_turn || !isOver) return;

    if (state.loops) {
        // The overrun carries into the next round: 1.25 seconds of a 1 second loop go on at about
        // 0.25. A zero duration would make fmod return NaN.
        m_time = state.duration > 0 ? std::fmod(reached, state.duration) : 0;
        m_nextEvent = 0;
        return;
    }
    // The follower starts before the end is announced, so a handler that calls Play has the last
    // word.
    m_current = kNone;
    if (!state.next.empty()) Play(state.next);
    m_eventEnd.Raise(state.name);
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(m_states.all, state, &State::name);
    return found == m_states.all.end() ? kNone : static_cast<int>(found - m_states.all.begin());
}

void Animator::Pose(int state, float time) {
    for (const auto& [node, pose] : m_bindings[state]) {
        if (node) pose(time);
    }
}
