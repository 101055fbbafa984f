#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace rw {

// Ends a routine's work for this frame: `co_await NextFrame;`
inline constexpr std::suspend_always NextFrame;

// The result of a function that runs over several frames. It does nothing until resumed, and may be dropped at any pause.
// Its parameters must outlive it: pass the game by reference, and everything else by value.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool IsDone() const { return !handle_ || handle_.done(); }

    // Runs to the next pause. What the routine throws ends it, and comes out here.
    void Resume() {
        if (IsDone()) return;
        const Handle running = handle_;  // The routine may start others, and so move this object.
        running.resume();
        if (running.promise().failure) std::rethrow_exception(running.promise().failure);
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace rw
