#pragma once
#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

// What a timed routine can wait for.
struct NextFrame { };
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A routine that waits across frames: a C++20 coroutine returning Routine.
// `co_await OtherRoutine()` runs the nested routine to its end; an error that stops the
// nested routine is thrown again at that `co_await`, so whoever waits for it hears of it.
// An error that stops the outermost routine is logged.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Frame, Seconds, Realtime, Until, While, Child };

    struct promise_type {
        Wait wait = Wait::None;
        int frame = 0;
        double until = 0.0;
        std::function<bool()> condition;
        Handle child;
        Handle parent;
        std::exception_ptr error;
        // A nested routine's error, rethrown where this routine awaited it.
        std::exception_ptr childError;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type()
        {
            if (child) child.destroy();
        }

        struct WaitAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept { }
            void await_resume() const noexcept { }
        };
        struct ChildAwaiter {
            Handle child;
            Handle self;
            bool await_ready() const noexcept { return !child || child.done(); }
            bool await_suspend(Handle me);
            void await_resume() const;
        };

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(const WaitForSeconds& w);
        WaitAwaiter await_transform(const WaitForSecondsRealtime& w);
        WaitAwaiter await_transform(WaitUntil&& w);
        WaitAwaiter await_transform(WaitWhile&& w);
        ChildAwaiter await_transform(Routine&& nested);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) { }
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release()
    {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Resumes the innermost waiting step if its wait is over. Returns false once finished.
    static bool Step(Handle root);
    // Runs the first step (inside StartCoroutine). Returns false when it already finished.
    static bool Begin(Handle root);

private:
    static bool Ready(const promise_type& p);
    static void ReportError(promise_type& p);
    static void PassErrorUp(Handle child, Handle parent);
    static bool Resume(Handle h, Handle root);

    Handle handle_;
};

// The handle StartCoroutine gives back; 0 means "not started".
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
