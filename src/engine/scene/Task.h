#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Routine.h"

/// A routine under way, with the routines that it is awaiting. All tasks are resumed in the order they started.
struct Task : std::enable_shared_from_this<Task> {
public:
    /// Makes a task that runs once it is resumed.
    static std::shared_ptr<Task> Make(Routine routine);
    static void ResumeThoseDueThisFrame();
    static void ResumeThoseWaitingForAStep();
    static void StopAll();
    /// Whether the caller is a routine that has been stopped and is running on to its next wait.
    static bool IsCallerStopped();

    void Resume();
    void Suspend(Routine::Frame frame, const Wait& wait);
    void Stop();
    bool HasEnded() const { return m_hasEnded; }

private:
    bool IsDueThisFrame();
    /// The coroutine frames cannot be freed from inside themselves, so a task that ends while busy frees them after.
    template <class Work>
    void RunBusy(Work work);

    Routine m_routine;
    Routine::Frame m_innermost;
    Wait m_wait;
    double m_dueTime = 0;
    uint64_t m_suspendedInFrame = 0;
    bool m_isBusy = false;
    bool m_hasEnded = false;
};
