/*
 * Fills a dialog with one mission's goal and the hints it pays. A push stores the mission and its
 * minutes, picks one of two button containers and then writes the texts. A language change writes
 * the texts again from the stored values, without a new push.
 */
#include "screens/messages/ui_mission_screen.h"

#include "engine/scene/scene_object.h"
#include "foundation/essentials/macros.h"
#include "game/store/sudoku_store.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

using enum FontKeyEnum;
using Text = LocalizationKeyEnum;

REGISTER_COMPONENT(UIMissionScreen);

void UIMissionScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("Header", Header)("MissionText", MissionText)("MissionRewardText", MissionRewardText);
    fields("PlayButton", PlayButton);
    fields("CloseButtonContainer", CloseButtonContainer)("PlayButtonContainer", PlayButtonContainer);
}

void UIMissionScreen::OnSetup()
{
    PlayButton->Initialize(Text::PLAY, SHADOW);
    PlayButton->AddOnClickListener([this] { OnPlayButton(); });
}

void UIMissionScreen::OnPush(const Data& data)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // A push without data keeps the values already stored, at first 5 minutes and no mission.
    if (!data.IsEmpty()) {
        Minutes_ = data.Get<int32_t>(Macros::DATA_VALUE);
        Mission_ = data.Get<PuzzleMission>(Macros::DATA_TYPE);
    }
    const bool useCloseButton = SudokuStore::Instance()->ConfigData().MissionUseCloseButton;
    SetActive(CloseButtonContainer, useCloseButton);
    SetActive(PlayButtonContainer, !useCloseButton);
    // Comes after the data is read, because the goal's text is built from Mission_ and Minutes_.
    SetupStrings();
    PushFinished();
}

void UIMissionScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIMissionScreen::SetupStrings()
{
    Header->SetupTitle(Text::MISSIONS_TITLE, LIGHT_SHADOW);
    Header->SetupSubtitle(Text::None, ROBOTO);
    // Only the timed text takes the minutes as its argument. Any other mission, None included,
    // gets MISSION_02.
    if (Mission_ == PuzzleMission::Timed)
        SetLocalizedText(MissionText, Text::MISSION_01, SHADOW, {.Args = {Minutes_}});
    else
        SetLocalizedText(MissionText, Text::MISSION_02, SHADOW);
    const int32_t reward = SudokuStore::Instance()->ConfigData().Mission.HintsPerCompleted;
    SetLocalizedText(MissionRewardText, Text::REWARD_HINTS, SHADOW, {.Args = {reward}});
}

} // namespace Brevanto::Sudoku::UI
