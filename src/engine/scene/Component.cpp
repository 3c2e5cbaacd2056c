/*
 * Takes components through creation, activation, the phases of a frame and retirement. Create has
 * to come before RefreshActive can activate anything. Activation enters a component in the phase
 * lists, which RunPhase walks to call the hooks; deactivation takes it out, stops its routines and
 * drops its subscriptions. The lists are shared by all components and each remembers its place in
 * them, so list and place must change together.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"

namespace {

using Phase = Component::Phase;

// The active components of each phase. One that leaves is nulled, and the gaps are closed after the phase has run.
std::vector<Component*> g_phases[static_cast<int>(Phase::Count)];
uint64_t g_componentsMade = 0;
// Those whose OnCreate has not returned yet, outermost first.
std::vector<const Component*> g_beingCreated;

struct CreationScope {
    explicit CreationScope(const Component& component) { g_beingCreated.push_back(&component); }
    ~CreationScope() { g_beingCreated.pop_back(); }
};

Routine WaitThenCall(float seconds, Action action) {
    co_await Seconds(seconds);
    Call(std::move(action));
}

// The handle is stored before the routine first runs, so that it can stop itself or deactivate its owner at once.
RoutineHandle Launch(Routine routine, std::vector<RoutineHandle>& owned, RoutineHandle* kept = nullptr) {
    // Handles that test false are cleared out only when the list is full, so it does not grow with
    // every start.
    if (owned.size() == owned.capacity()) std::erase_if(owned, [](const RoutineHandle& handle) { return !handle; });
    const std::shared_ptr<Task> task = Task::Make(std::move(routine));
    owned.emplace_back(task);
    if (kept) *kept = owned.back();
    task->Resume();
    // The routine may have emptied or extended `owned` while it ran, so the result is made from
    // `task` and not from the list's end.
    return RoutineHandle(task);
}

void StopAll(std::vector<RoutineHandle>& owned) {
    for (RoutineHandle& handle : std::exchange(owned, {})) handle.Stop();
}

}  // namespace

Component::Component() : m_creationOrder(++g_componentsMade) {
    std::fill_n(m_placeInPhase, kPhaseCount, kUnlisted);
}

Component::~Component() = default;

void Component::SetActive(bool isActive) {
    m_node->SetActive(isActive);
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    RefreshActive();
}

RoutineHandle Component::Start(Routine routine) {
    return m_isActive ? Launch(std::move(routine), m_routines) : RoutineHandle();
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    if (m_isActive) Launch(std::move(routine), m_routines, &handle);
}

void Component::StopRoutines() {
    StopAll(m_routines);
}

RoutineHandle Component::Later(float seconds, Action action) {
    return IsDestroyed() ? RoutineHandle() : Launch(WaitThenCall(seconds, std::move(action)), m_laters);
}

void Component::WatchTransform() {
    m_node->m_isWatched = true;
}

void Component::Create() {
    if (IsDestroyed() || std::exchange(m_isCreated, true)) return;
    const CreationScope scope(*this);
    OnCreate();
}

void Component::RefreshActive() {
    const bool isActive = m_isCreated && m_isEnabled && m_node->IsActive();
    if (isActive == m_isActive || std::ranges::count(g_beingCreated, this) > 0) return;
    // Set before the hooks run, so that a change of state inside a hook is handled as a new one,
    // and Start and Listen do nothing in OnDeactivate.
    m_isActive = isActive;
    if (isActive) {
        for (int phase = 0; phase < kPhaseCount; ++phase) {
            // A phase once left stays left, even when the component is activated again.
            if (m_hasLeftPhase[phase]) continue;
            m_placeInPhase[phase] = static_cast<int>(g_phases[phase].size());
            g_phases[phase].push_back(this);
        }
        OnActivate();
    } else {
        for (int phase = 0; phase < kPhaseCount; ++phase) Unlist(static_cast<Phase>(phase));
        StopRoutines();
        m_whileActive.clear();
        OnDeactivate();
    }
}

void Component::Retire() {
    StopAll(m_laters);
    m_whileAlive.clear();
    MarkDestroyed();
}

void Component::RunPhase(Phase phase) {
    const int index = static_cast<int>(phase);
    std::vector<Component*>& list = g_phases[index];
    // Newcomers are animated and laid out before they are first drawn, but their behaviour waits for its first frame.
    const bool takesNewcomers = phase != Phase::FixedStep && phase != Phase::Frame;
    const size_t countAtStart = list.size();
    // Hooks may append to the list and move its storage, hence the index. With five listed and a
    // sixth activated midway, Layout reaches it in this pass, Frame only in the next.
    for (size_t i = 0; i < (takesNewcomers ? list.size() : countAtStart); ++i) {
        if (list[i]) list[i]->RunHook(phase);
    }

    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        // Unlist finds the component by this index, so it has to follow every shift.
        component->m_placeInPhase[index] = kept;
        list[kept++] = component;
    }
    list.resize(kept);
}

void Component::RunHook(Phase phase) {
    switch (phase) {
        // Left before the call, so that a reactivation inside the hook cannot list it again.
        case Phase::FirstFrame: LeavePhase(phase); return OnFirstFrame();
        case Phase::FixedStep: return OnFixedStep();
        case Phase::Frame: return OnFrame();
        case Phase::Animate: return OnAnimate();
        case Phase::Layout: return OnLayout();
        case Phase::Count: return;
    }
}

void Component::LeavePhase(Phase phase) {
    m_hasLeftPhase[static_cast<int>(phase)] = true;
    Unlist(phase);
}

void Component::Unlist(Phase phase) {
    const int index = static_cast<int>(phase);
    const int place = std::exchange(m_placeInPhase[index], kUnlisted);
    // Nulled and not erased, as RunPhase may be walking the list and the places of the others must
    // hold.
    if (place != kUnlisted) g_phases[index][place] = nullptr;
}
