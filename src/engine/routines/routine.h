// Work that runs across frames, written as a coroutine that reads like the steps it performs:
//
//     Routine Toast::ShowThenClose()
//     {
//         co_await Seconds{2};
//         co_await Until([this] { return !IsBusy(); });
//         Close();
//     }
//
// A routine does nothing until it is started (`RunRoutine`, `Component::StartRoutine`) or awaited by another, which
// runs it in place. One that is a member of a component, or of anything else `Referable`, ends with that object, so its
// `this` is always safe. Take other arguments by value, and never make a capturing lambda a coroutine.
//
// GCC 12 destroys some temporaries of a `co_await` expression twice: a lambda that captures a `Ref`, a string or a
// `std::function` by value, and a braced aggregate that holds one. Capture by reference, which is safe since a
// routine's locals outlive its waits, or name the value on the line before. The waits below refuse the usual forms of
// this.

#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

inline namespace Engine {

struct RoutineTask;

/// A started routine. An empty handle behaves as one that has ended. Awaiting it waits until it ends or is killed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : Task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine may kill itself; it then runs on to its next wait.
    void Kill() const;

private:
    std::weak_ptr<RoutineTask> Task_;
};

struct NextFrame {};
struct EndOfFrame {};

/// Scaled time. Zero or less waits one frame.
struct Seconds {
    float Length = 0;
};

struct RealSeconds {
    float Length = 0;
};

/// Tested at once and then every frame; the routine goes on in the frame in which it holds.
class Until {
public:
    template <std::predicate Test>
    explicit Until(Test&& condition) : Condition(condition)
    {
        static_assert(std::is_lvalue_reference_v<Test> || std::is_trivially_destructible_v<Test>,
                      "Capture by reference here; see the top of this file");
    }

    std::function<bool()> Condition;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// What a wait turns into. The scheduler has been told what to wait for by the time this is made.
    struct Pause {
        bool Ready = false;

        bool await_ready() const { return Ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    /// A routine that runs in place of its caller. An exception that ends it continues in the caller.
    struct Nested {
        promise_type& Caller;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    struct promise_type {
        promise_type() = default;

        template <typename First, typename... Rest>
        explicit promise_type(First& first, Rest&...)
        {
            // For the object of a member function, GCC 12 deduces `First` as a reference.
            if constexpr (std::derived_from<std::remove_cvref_t<First>, Referable>) {
                Self = first;
                HasSelf = true;
            }
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(const Until& wait);
        Pause await_transform(const RoutineHandle& other);
        /// Name the handle first; see the top of this file.
        Pause await_transform(RoutineHandle&& other) = delete;
        Nested await_transform(Routine&& inner);

        /// Anything else that can be waited for says when it is done, as a web request or a tween does.
        template <typename Operation>
        Pause await_transform(const Operation& operation) requires requires
        {
            operation.IsDone();
        }
        {
            return await_transform(Until([&operation] { return operation.IsDone(); }));
        }

        RoutineTask* Task = nullptr;
        Ref<const Referable> Self;
        bool HasSelf = false;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : Frame_(std::exchange(other.Frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RoutineTask;

    explicit Routine(Frame frame) : Frame_(frame) {}

    Frame Frame_;
};

} // namespace Engine
