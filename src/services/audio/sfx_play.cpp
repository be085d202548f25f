// A sound effect chosen by its index.

#include "services/audio/sfx_play.h"

#include "engine/data/strings.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Audio {

REGISTER_COMPONENT(SFXPlay);

// False means that the call was not understood: another name, or an argument that is no number. An
// index outside the list still returns true, although PlaySFX then plays nothing.
bool SFXPlay::OnCall(std::string_view name, std::string_view argument)
{
    const std::optional<int> index = ParseNumber<int>(argument);
    if (name != "PlaySFX" || !index)
        return false;
    PlaySFX(*index);
    return true;
}

void SFXPlay::PlaySFX(int index)
{
    if (index >= 0 && index < std::ssize(SfxProfiles_))
        AudioManager::Instance().PlaySFX(SfxProfiles_[index]);
}

} // namespace Brevanto::Audio
