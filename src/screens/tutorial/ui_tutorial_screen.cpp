/*
 * Starts the music and sets the pager's speed on each push before reporting the push as finished.
 */
#include "screens/tutorial/ui_tutorial_screen.h"

#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UITutorialScreen);

void UITutorialScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("SnapSpeed", SnapSpeed)("Header", Header)("TutorialScroll", TutorialScroll);
}

void UITutorialScreen::OnPush(const Data&)
{
    constexpr float UsualSnapRate = 10;

    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // The default factor of 1 gives the pager a snap speed of 10.
    TutorialScroll->SnapSpeed = SnapSpeed * UsualSnapRate;
    PushFinished();
}

} // namespace Brevanto::Sudoku::UI
