#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct Task;

/// Work that spans frames, written as a coroutine and run with `Component::Start`.
///
/// A routine can `co_await` the waits below, another routine, or the handle of one that runs elsewhere. Pass its
/// arguments by value, and never make a capturing lambda a coroutine. GCC 12 mishandles a lambda or a braced
/// aggregate written inside a `co_await` expression when it owns something, such as a string: name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Task* task = nullptr;
        Frame caller;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return !m_frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() {}

private:
    friend struct Task;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a routine is waiting for.
struct Wait {
    enum class Kind { Frame, FixedStep, ScaledTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() {}
};

Wait NextFrame();
/// Ends after the physics and the contacts of the next fixed step.
Wait FixedStep();
/// Scaled time. Like `RealSeconds`, it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine, for stopping it or waiting for it. It reads as false once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// A routine that stops itself runs on to its next `co_await` and ends there.
    void Stop();

    Wait operator co_await() const;

private:
    std::weak_ptr<Task> m_task;
};
