#pragma once
// Resumable routines: C++20 coroutines that wait in seconds of scene time or for the next frame.
//
//   engine::Routine Blink(Light* l) {
//       while (true) { l->Toggle(); co_await engine::WaitForSeconds(0.5f); }
//   }
//   component.StartCoroutine(Blink(light));
//
// A routine runs at once up to its first wait; the scene resumes it at one fixed point of the frame
// (after every Update). It belongs to the component that started it and is destroyed, wherever it is
// suspended, when that component's object is deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        double resumeAt = 0.0;        // scene time at which a WaitForSeconds ends
        int64_t suspendedFrame = -1;  // a wait always lasts at least until the next frame

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes when its wait has ended at scene time `now` in frame `frame`; returns false once finished.
    bool Step(double now, int64_t frame);

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

double RoutineClock();      // scene time the waits are measured in
int64_t RoutineFrame();     // frame number of that clock

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().resumeAt = RoutineClock() + seconds;
        h.promise().suspendedFrame = RoutineFrame();
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().resumeAt = 0.0;
        h.promise().suspendedFrame = RoutineFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
