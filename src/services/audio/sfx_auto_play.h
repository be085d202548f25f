// Plays sound effects when its object starts, or when the button on it is used.

#pragma once

#include "engine/assets/asset.h"
#include "foundation/essentials/button_ext.h"
#include "services/audio/audio_profile.h"

#include <vector>

namespace Brevanto::Audio {

/// `Awake` is the component's start. The pointer kinds need a `ButtonExtension`.
enum class AudioPlayType { None, Awake, Click, PointerDown, PointerUp, PointerEnter, PointerExit };
NAME_ENUM(AudioPlayType, None, Awake, Click, PointerDown, PointerUp, PointerEnter, PointerExit)

struct SFXAutoPlayElement {
    AudioPlayType PlayType = AudioPlayType::None;
    Asset<AudioProfile> SfxProfile;

    void Describe(Fields& fields) { fields("_PlayType", PlayType)("_SfxProfile", SfxProfile); }
};

class SFXAutoPlay final : public Component, public Quorrel::ButtonSounds {
public:
    void Describe(Fields& fields) override;

    /// Hooks the click sounds to the button, once more with every call.
    void AddPlayEvents() override;
    void PlaySFX(const Asset<AudioProfile>& profile);

private:
    void OnStart() override;
    void HookPointer(const SFXAutoPlayElement& element);

    std::vector<SFXAutoPlayElement> SfxProfiles_;
    /// For a button that no code hooks through `ButtonExt`, which adds the click sounds itself.
    bool ApplyOnClickOnStart_ = false;
};

} // namespace Brevanto::Audio
