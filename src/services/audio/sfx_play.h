// Lets authored events and animations play a sound effect.

#pragma once

#include "engine/assets/asset.h"
#include "services/audio/audio_profile.h"

#include <vector>

namespace Brevanto::Audio {

/// Knows the call "PlaySFX", whose argument is an index into `_SfxProfiles`.
class SFXPlay final : public Component {
public:
    void Describe(Fields& fields) override { fields("_SfxProfiles", SfxProfiles_); }
    bool OnCall(std::string_view name, std::string_view argument) override;

    /// Plays nothing for an index outside the list.
    void PlaySFX(int index);

private:
    std::vector<Asset<AudioProfile>> SfxProfiles_;
};

} // namespace Brevanto::Audio
