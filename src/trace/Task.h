// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace trace {

// The coroutine to run next, handed over by a task that starts or ends. Resume() runs the
// hand-overs one after the other from a flat loop, so a run nested ten thousand calls deep needs
// no more machine stack than a flat one, whether or not the compiler turns a transfer into a
// tail call (sanitizer builds do not).
inline thread_local std::coroutine_handle<> NextToRun;

// Resumes `run` and every coroutine handed over after it, until one waits for something else.
inline void Resume(std::coroutine_handle<> run) {
    while (run) {
        run.resume();
        run = std::exchange(NextToRun, {});
    }
}

// A step of a run that can wait: a coroutine started when it is awaited, which returns to its
// caller when it ends. An empty task is done at once.
class Task {
public:
    struct promise_type {
        std::coroutine_handle<> caller;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Hands the caller to the loop in Resume() instead of resuming it from here: a
        // transfer that the compiler does not make a tail call would nest every return.
        auto final_suspend() noexcept {
            struct ReturnToCaller {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    NextToRun = done.promise().caller;
                }
                void await_resume() noexcept {}
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        // A run throws nothing; a fault in one must not be swallowed.
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().caller = caller;
        NextToRun = handle_;
    }
    // Frees the finished step at once: some compilers keep an awaited temporary until the
    // caller's frame goes, which would free a deep chain of finished calls one inside another.
    void await_resume() noexcept {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// Starts `task` and lets it run on its own: it frees itself when it ends. `then` runs after its
// last step.
template <class Then> void Launch(Task task, Then then) {
    struct Detached {
        struct promise_type {
            Detached get_return_object() { return {}; }
            std::suspend_never initial_suspend() noexcept { return {}; }
            std::suspend_never final_suspend() noexcept { return {}; }
            void return_void() {}
            void unhandled_exception() { std::terminate(); }
        };
    };
    [](Task run, Then done) -> Detached {
        co_await run;
        done();
    }(std::move(task), std::move(then));
    Resume(std::exchange(NextToRun, {}));
}

} // namespace trace
