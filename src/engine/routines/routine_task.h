// A started routine as the scheduler sees it. Private to this folder.

#pragma once

#include "engine/routines/scheduler.h"

#include <cstdint>
#include <variant>
#include <vector>

inline namespace Engine {

struct RoutineTask {
    /// Over in a frame after `Frame`, once the chosen clock has reached `Time`.
    struct ClockWait {
        int64_t Frame = 0;
        double Time = 0;
        bool Real = false;
    };

    RoutineTask(Routine routine, RoutineOptions options, const Referable* host);

    /// Makes `routine` the one that runs next, in place of its caller.
    void Push(Routine routine);
    bool IsOrphaned() const;
    /// Resumes it if this is its part of the frame and its wait is over.
    void Poll(Segment segment);
    /// Runs up to the next wait.
    void Step();
    void Kill();

    RoutineOptions Options;
    const Referable* Host;
    /// The started routine first, then those that run in its place.
    std::vector<Routine> Stack;
    std::variant<EndOfFrame, ClockWait, Until, RoutineHandle> Wait;
    /// What ended the innermost routine, on its way to the caller.
    std::exception_ptr Failure;
    bool Ended = false;
    bool Stepping = false;

private:
    static bool HasLostSelf(const Routine& routine);
    bool DropLostRoutines();
    bool IsWaitOver() const;
};

} // namespace Engine
