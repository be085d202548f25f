// Runs routines and delayed calls, once a frame each, in the order in which they were started.

#pragma once

#include "engine/core/service.h"
#include "engine/routines/routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// The part of the frame in which a routine resumes.
enum class Segment { Frame, Late, EndOfFrame };

struct RoutineOptions {
    /// A name by which `KillRoutines` finds it.
    std::string Group;
    /// It is cancelled when this is destroyed.
    std::optional<Ref<const Referable>> Owner;
    Segment In = Segment::Frame;
};

/// Runs the first step inside this call. An exception ends the routine and is logged as a fault.
RoutineHandle RunRoutine(Routine routine, RoutineOptions options = {});

/// Starts the routine under `handle`, unless the one that the handle names is still running.
void RunSingleRoutine(RoutineHandle& handle, Routine routine, RoutineOptions options = {});

/// Whoever waits on one of them is released.
void KillRoutines(std::string_view group);

/// Calls back after `seconds` of scaled time, unless `owner` is gone by then: the callback may capture its `this`.
RoutineHandle CallDelayed(const Referable& owner, float seconds, std::function<void()> callback,
                          Segment segment = Segment::Frame);
/// The same for a callback that depends on no object.
RoutineHandle CallDelayed(float seconds, std::function<void()> callback);

/// Calls back every `seconds`, first after one period, for as long as `owner` lives.
RoutineHandle CallPeriodically(const Referable& owner, float seconds, std::function<void()> callback);

class Scheduler final : public Service<Scheduler> {
public:
    /// `host` is the component whose deactivation stops the routine, if any.
    RoutineHandle Start(Routine routine, RoutineOptions options, const Referable* host = nullptr);
    void KillGroup(std::string_view group);
    void KillHosted(const Referable& host);
    void KillAll();
    /// Ends the routines whose owner or object is gone.
    void DropOrphans();

    void Run(Segment segment);

    /// The real seconds until the next timed wait ends, so that a resting host can wake for it; `limit` at most.
    double SecondsUntilDue(double limit) const;

private:
    void KillIf(const std::function<bool(const RoutineTask&)>& matches);

    std::vector<std::shared_ptr<RoutineTask>> Tasks_;
};

} // namespace Engine
