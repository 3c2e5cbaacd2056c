/*
 * Keeps the running tasks and resumes each when its wait is over. Resuming runs the innermost
 * frame until it awaits again, and Suspend then records that frame, its wait and the due time. One
 * pass polls the tasks each frame, while those waiting for a fixed step are resumed from a second
 * list. Stopping a busy task only marks it as ended, since a running coroutine cannot be
 * destroyed; RunBusy frees its frames afterwards.
 */
#include "engine/scene/Task.h"

#include <vector>

#include "engine/core/Time.h"

namespace {

// So that a wait of a whole number of frames is not made a frame longer by rounding.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<Task>> g_tasks;
std::vector<std::shared_ptr<Task>> g_waitingForAStep;
const Task* g_busy = nullptr;

}  // namespace

std::shared_ptr<Task> Task::Make(Routine routine) {
    auto task = std::make_shared<Task>();
    task->m_innermost = routine.m_frame;
    task->m_hasEnded = !routine.m_frame;
    if (routine.m_frame) routine.m_frame.promise().task = task.get();
    task->m_routine = std::move(routine);
    g_tasks.push_back(task);
    return task;
}

void Task::ResumeThoseDueThisFrame() {
    // By index: a resumed task may start others.
    for (size_t i = 0; i < g_tasks.size(); ++i) {
        // The reference is to the task itself, which stays put when a push moves the list's
        // pointers.
        Task& task = *g_tasks[i];
        if (task.IsDueThisFrame()) task.Resume();
    }
    std::erase_if(g_tasks, [](const auto& task) { return task->m_hasEnded; });
}

void Task::ResumeThoseWaitingForAStep() {
    // The list is taken out first, so a task that awaits another step joins the new list and runs
    // at the next one.
    for (const auto& task : std::exchange(g_waitingForAStep, {})) task->Resume();
}

void Task::StopAll() {
    for (const auto& task : std::exchange(g_tasks, {})) task->Stop();
    g_waitingForAStep.clear();
}

bool Task::IsCallerStopped() {
    return g_busy && g_busy->m_hasEnded;
}

template <class Work>
void Task::RunBusy(Work work) {
    const Task* outer = std::exchange(g_busy, this);
    m_isBusy = true;
    work();
    m_isBusy = false;
    g_busy = outer;
    if (m_hasEnded) Stop();
}

void Task::Resume() {
    if (!m_hasEnded) RunBusy([this] { m_innermost.resume(); });
}

void Task::Suspend(Routine::Frame frame, const Wait& wait) {
    m_innermost = frame;
    m_wait = wait;
    m_suspendedInFrame = Time::FrameCount();
    m_dueTime = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - kTimeTolerance;
    if (wait.kind == Wait::Kind::FixedStep) g_waitingForAStep.push_back(shared_from_this());
}

void Task::Stop() {
    m_hasEnded = true;
    if (m_isBusy) return;
    m_wait = {};
    m_routine = {};
}

bool Task::IsDueThisFrame() {
    // The frame check makes even a wait of zero seconds last until the next frame.
    if (m_hasEnded || m_suspendedInFrame == Time::FrameCount()) return false;
    switch (m_wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::FixedStep: return false;
        case Wait::Kind::ScaledTime: return Time::Now() >= m_dueTime;
        case Wait::Kind::RealTime: return Time::RealNow() >= m_dueTime;
        case Wait::Kind::Condition: break;
    }
    bool holds = false;
    // Being busy keeps the condition from being destroyed while it runs, should it stop its own
    // task.
    RunBusy([&] { holds = m_wait.condition(); });
    return holds;
}
