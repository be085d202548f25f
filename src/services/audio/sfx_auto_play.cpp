// Hooks sound effects to a button's events.

#include "services/audio/sfx_auto_play.h"

#include "engine/core/log.h"
#include "foundation/essentials/button_extension.h"
#include "foundation/essentials/utilities.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Audio {
namespace {

using Quorrel::ButtonExtension;

// The default case stands for PointerExit alone. Callers must have dealt with None, Awake and
// Click before, as OnStart does, or those would be hooked to the exit event.
Signal<>& PointerAction(ButtonExtension& button, AudioPlayType type)
{
    switch (type) {
    case AudioPlayType::PointerDown: return button.onPointerDown;
    case AudioPlayType::PointerUp: return button.onPointerUp;
    case AudioPlayType::PointerEnter: return button.onPointerEnter;
    default: return button.onPointerExit;
    }
}

} // namespace

REGISTER_COMPONENT(SFXAutoPlay);

void SFXAutoPlay::Describe(Fields& fields)
{
    fields("_SfxProfiles", SfxProfiles_)("_ApplyOnClickOnStart", ApplyOnClickOnStart_);
}

void SFXAutoPlay::OnStart()
{
    for (const SFXAutoPlayElement& element : SfxProfiles_) {
        switch (element.PlayType) {
        case AudioPlayType::None: break;
        // Awake sounds are played during the walk itself, so they start in list order, before
        // later elements are hooked.
        case AudioPlayType::Awake: PlaySFX(element.SfxProfile); break;
        case AudioPlayType::Click:
            if (ApplyOnClickOnStart_)
                AddPlayEvents();
            break;
        default: HookPointer(element);
        }
    }
}

void SFXAutoPlay::HookPointer(const SFXAutoPlayElement& element)
{
    if (!Utilities::CheckIfValidComponent<ButtonExtension>(Object()))
        return;
    Signal<>& action = PointerAction(*Object().Get<ButtonExtension>(), element.PlayType);
    // The handler keeps its own copy of the profile, because `element` is a reference that the
    // handler must not rely on after this call.
    action.Connect(*this, [this, profile = element.SfxProfile] { PlaySFX(profile); });
}

void SFXAutoPlay::AddPlayEvents()
{
    for (const SFXAutoPlayElement& element : SfxProfiles_) {
        if (element.PlayType != AudioPlayType::Click)
            continue;
        // The button is looked up only once a Click element is found, so an object without click
        // sounds needs no button and logs no warning. Without a button the whole walk ends, as the
        // remaining elements would look on the same object.
        Button* button = Object().Get<Button>();
        if (!button)
            return LogWarning("[AudioPlayType] Button component required for " + NameOf(element.PlayType));
        button->OnClick.Connect(*this, [this, profile = element.SfxProfile] { PlaySFX(profile); });
    }
}

void SFXAutoPlay::PlaySFX(const Asset<AudioProfile>& profile)
{
    AudioManager::Instance().PlaySFX(profile);
}

} // namespace Brevanto::Audio
