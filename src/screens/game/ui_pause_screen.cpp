/*
 * Covers the paused game with a heading, a hint to continue and the time of day, which is written
 * on the push and again every 60 seconds. Leaving the screen is what resumes the board.
 */
#include "screens/game/ui_pause_screen.h"

#include "engine/routines/scheduler.h"
#include "foundation/localization/localized_text.h"
#include "game/board/board_manager.h"
#include "platform/clock.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIPauseScreen);

void UIPauseScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("HeaderText", HeaderText_)("BottomText", BottomText_)("TimeText", TimeText_);
}

void UIPauseScreen::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    SetLocalizedText(HeaderText_, LocalizationKeyEnum::PAUSE, FontKeyEnum::BOLD_SHADOW);
    SetLocalizedText(BottomText_, LocalizationKeyEnum::TAP_CONTINUE, FontKeyEnum::NORMAL);
    SetupStrings();
    // The period counts from the push and not from the full minute: pushed at 10:15:20, the text
    // is next written at 10:16:20.
    CallPeriodically(*this, 60, [this] { SetupStrings(); });
    PushFinished();
}

void UIPauseScreen::OnPop()
{
    BoardManager::Instance().ResumeGame(true);
    PopFinished();
}

void UIPauseScreen::SetupStrings()
{
    const Ticks now = Platform::Clock::Current().Now();
    // Both numbers are padded to two digits, so five past nine reads 09:05.
    SetLocalizedTextLiteral(TimeText_, "{0:00}:{1:00}", FontKeyEnum::ROBOTO_BOLD, {.Args = {now.Hour(), now.Minute()}});
}

} // namespace Brevanto::Sudoku::UI
