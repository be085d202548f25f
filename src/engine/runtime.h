// The frame loop: one run of the engine, from the first scene to the quit.

#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"

#include <memory>

inline namespace Engine {

/// A host makes the device's services, then a runtime, and calls `RunFrame` for as long as the app runs. Drawing is the
/// host's business, so everything here advances whether or not anything is drawn.
class Runtime final : public Service<Runtime> {
public:
    Runtime();
    ~Runtime() override;

    /// One frame, `seconds` after the last: posted work, input, fixed steps, frame steps, routines, tweens, late steps
    /// (which advance animations), late routines, layout, end-of-frame routines, destruction.
    void RunFrame(float seconds);

    void SetFocused(bool focused);
    /// Scaled time stands still while the app is paused.
    void SetPaused(bool paused);
    /// Both of the above, in the order in which a phone reports them.
    void SetInBackground(bool background);
    /// Something else is in front of the app, in the app's own window. Until that ends the app is unfocused and paused
    /// whatever the host says; frames and input go on for the sake of the cover.
    void SetCovered(bool covered);
    bool IsFocused() const { return Focused_; }
    bool IsPaused() const { return Paused_; }
    void NotifyLowMemory();

    /// Tells every component, once. The host then ends the run.
    void Quit();
    bool HasQuit() const { return Quit_; }

    /// Raised after every component was told of a pause or of the quit: the moment to finish what they began.
    Signal<> OnSuspended;

private:
    struct Systems;

    void UpdateFocus();
    void UpdatePause();

    std::unique_ptr<Systems> Systems_;
    float FixedTimeOwed_ = 0;
    bool HostFocused_ = true;
    bool HostPaused_ = false;
    bool Covered_ = false;
    bool Focused_ = true;
    bool Paused_ = false;
    bool Quit_ = false;
};

} // namespace Engine
