#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class FieldList;
class Node;

/// Opens the body of every component class. Its .cpp file has the matching REGISTER_COMPONENT (see Fields.h).
#define COMPONENT(Class, BaseClass)                        \
public:                                                    \
    using Base = BaseClass;                                \
    static constexpr std::string_view kClassName = #Class; \
    std::string_view ClassName() const override {          \
        return #Class;                                     \
    }                                                      \
    void ListFields(FieldList& fields) override;           \
                                                           \
private:

/// A piece of a node's behaviour. It is active while it is enabled and its node is active.
class Component : public Referable {
public:
    /// The parts of a frame in which components run, each in the order they became active.
    enum class Phase { FirstFrame, FixedStep, Frame, Animate, Layout, Count };

    virtual ~Component();

    virtual std::string_view ClassName() const { return "Component"; }
    /// Names the fields that a template sets.
    virtual void ListFields(FieldList&) {}

    Node& GetNode() const { return *m_node; }
    /// Shows or hides the whole node.
    void SetActive(bool isActive);
    bool IsActive() const { return m_isActive; }
    /// Turns this component alone on or off.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return m_isEnabled; }
    /// Counts up with every component made.
    uint64_t CreationOrder() const { return m_creationOrder; }

    /// Runs `routine` up to its first wait, and on from there until it ends or this component is deactivated.
    /// An inactive component starts nothing.
    RoutineHandle Start(Routine routine);
    /// Stops the routine in `handle` and keeps the new one there.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopRoutines();
    /// Runs `action` after some scaled time. It survives deactivation, but not destruction.
    RoutineHandle Later(float seconds, Action action);

    static void RunPhase(Phase phase);

protected:
    Component();

    /// Makes a member function or a lambda into a callback that does nothing once this component is destroyed.
    template <class Function>
    auto Callback(Function function) {
        return [owner = Ref<Component>(this), function](auto&&... arguments) {
            if (owner) Apply(*owner, function, std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Follows `event` with a member function or a lambda until this component is deactivated.
    template <class... Arguments, class Function>
    void Listen(Event<Arguments...>& event, Function function) {
        if (m_isActive) m_whileActive.push_back(event.Subscribe(Callback(function)));
    }

    /// Follows `event` until this component is destroyed.
    template <class... Arguments, class Function>
    void ListenAlways(Event<Arguments...>& event, Function function) {
        m_whileAlive.push_back(event.Subscribe(Callback(function)));
    }

    /// Asks for OnMoved.
    void WatchTransform();

    /// Once, when the fields are bound, whether or not the node is active. Children come before their parents.
    virtual void OnCreate() {}
    /// Children come before their parents.
    virtual void OnActivate() {}
    /// Once, before the first OnFixedStep or OnFrame.
    virtual void OnFirstFrame() {}
    /// Parents come before their children. The routines have been stopped and the events left.
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

private:
    friend class Node;

    // The defaults take the component out of their phase, so that it costs nothing there. They are private because
    // an override must not call them.
    virtual void OnFixedStep() { LeavePhase(Phase::FixedStep); }
    virtual void OnFrame() { LeavePhase(Phase::Frame); }
    virtual void OnAnimate() { LeavePhase(Phase::Animate); }
    virtual void OnLayout() { LeavePhase(Phase::Layout); }
    /// The node's world transform has changed since it was last read. Take note only: the tree is half updated.
    virtual void OnMoved() {}

    template <class Function, class... Arguments>
    static void Apply(Component&, const Function& function, Arguments&&... arguments) {
        function(std::forward<Arguments>(arguments)...);
    }
    template <class Member, class Owner, class... Arguments>
    static void Apply(Component& owner, Member Owner::*member, Arguments&&... arguments) {
        (static_cast<Owner&>(owner).*member)(std::forward<Arguments>(arguments)...);
    }

    void Create();
    void RefreshActive();
    void RunHook(Phase phase);
    void LeavePhase(Phase phase);
    void Unlist(Phase phase);
    void Retire();

    static constexpr int kPhaseCount = static_cast<int>(Phase::Count);
    static constexpr int kUnlisted = -1;

    Node* m_node = nullptr;
    uint64_t m_creationOrder;
    std::vector<RoutineHandle> m_routines;
    std::vector<RoutineHandle> m_laters;
    std::vector<Subscription> m_whileActive;
    std::vector<Subscription> m_whileAlive;
    int m_placeInPhase[kPhaseCount];
    bool m_hasLeftPhase[kPhaseCount] = {};
    bool m_isCreated = false;
    bool m_isEnabled = true;
    bool m_isActive = false;
};
