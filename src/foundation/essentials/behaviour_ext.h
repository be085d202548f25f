// Delayed calls on a component, and routines that produce a value:
//
//     Routine Dialog::Ask(ResultSink<Answer> result)
//     {
//         co_await Until([this] { return IsAnswered(); });
//         co_await result.Yield(Answer_);
//     }
//
//     const auto asking = StartResultRoutine<Answer>(*this, [&](auto result) { return dialog.Ask(result); });
//     co_await asking.routine;
//     Act(asking.Value());

#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Quorrel::Essentials {

template <typename T>
struct RoutineOutcome {
    std::optional<T> Value;
    std::exception_ptr Failure;
    RoutineHandle Running;

    static Routine Watch(std::shared_ptr<RoutineOutcome> outcome, Routine inner)
    {
        try {
            co_await std::move(inner);
        } catch (const std::exception& exception) {
            LogException(exception);
            outcome->Failure = std::current_exception();
        }
    }
};

/// Where a routine puts its value.
template <typename T>
struct ResultSink {
    /// Await it: the routine ends there.
    [[nodiscard]] NextFrame Yield(const T& value) const
    {
        Outcome->Value = value;
        Outcome->Running.Kill();
        return {};
    }

    std::shared_ptr<RoutineOutcome<T>> Outcome;
};

template <typename T>
class ResultRoutine {
public:
    explicit ResultRoutine(std::shared_ptr<RoutineOutcome<T>> outcome)
        : routine(outcome->Running), Outcome_(std::move(outcome))
    {
    }

    /// A default `T` until the routine yields one. Throws, at every reading, the exception that ended the routine.
    T Value() const
    {
        if (Outcome_->Failure)
            std::rethrow_exception(Outcome_->Failure);
        return Outcome_->Value.value_or(T{});
    }

    RoutineHandle routine;

private:
    std::shared_ptr<RoutineOutcome<T>> Outcome_;
};

namespace BehaviourExt {

/// `delay` is in seconds of real time; zero or less waits for the end of this frame. It stops with the component.
void DelayedInvoke(Component& component, std::function<void()> callback, float delay);

/// `make` is called once, with the sink, and answers the routine, whose first step runs inside this call.
template <typename T>
ResultRoutine<T> StartResultRoutine(Component& component, const std::function<Routine(ResultSink<T>)>& make)
{
    const auto outcome = std::make_shared<RoutineOutcome<T>>();
    outcome->Running = component.StartRoutine(RoutineOutcome<T>::Watch(outcome, make({outcome})));
    // A value yielded in the first step came before there was a handle to kill.
    if (outcome->Value)
        outcome->Running.Kill();
    return ResultRoutine<T>(outcome);
}

} // namespace BehaviourExt
} // namespace Quorrel::Essentials

namespace BehaviourExt = Quorrel::Essentials::BehaviourExt;
using Quorrel::Essentials::ResultRoutine;
using Quorrel::Essentials::ResultSink;
