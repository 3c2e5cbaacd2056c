/*
 * Links coroutines into a chain that runs under one task. Awaiting a routine gives it the caller's
 * task and jumps straight into it; at its end control jumps back to the caller, or the task stops
 * if there is none. Awaiting a Wait leaves the frame with the task, to be resumed later. Once a
 * task has ended, these jumps go to a no-op coroutine, which returns control to whoever resumed
 * the task.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Task.h"

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    if (!promise.caller) promise.task->Stop();
    if (promise.task->HasEnded()) return std::noop_coroutine();
    return promise.caller;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
        // This ends the whole task, not just the routine that failed, so the routines awaiting it
        // are not resumed either.
        task->Stop();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = m_frame.promise();
    promise.task = caller.promise().task;
    promise.caller = caller;
    if (promise.task->HasEnded()) return std::noop_coroutine();
    return m_frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Suspend(frame, *this);
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    // A stopped routine ends at its next wait, even at one that is over already.
    auto holds = [condition = std::move(condition)] { return !Task::IsCallerStopped() && condition(); };
    return {Wait::Kind::Condition, 0, std::move(holds)};
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->HasEnded();
}

void RoutineHandle::Stop() {
    if (const auto task = std::exchange(m_task, {}).lock()) task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}
