// An open OpenAL device.

#pragma once

#include "platform/common/openal.h"

namespace Platform {

/// Owns the device, and keeps a context on it current for the constructing thread.
class SoundContext {
public:
    /// `device` is null when it could not be opened.
    explicit SoundContext(ALCdevice* device, const ALCint* attributes = nullptr);
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;
    ~SoundContext();

    bool IsOpen() const { return Context_ != nullptr; }
    ALCdevice* Device() const { return Device_; }

private:
    ALCdevice* Device_;
    ALCcontext* Context_;
};

} // namespace Platform
