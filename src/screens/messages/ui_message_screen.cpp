/*
 * Turns a `MessageData` into a dialog. `OnPush` hands the message to `SetupMessage`, which sets up
 * the buttons and icons at once but only stores the keys and arguments of the texts.
 * `SetupStrings` then writes the title, subtitle and message from what is stored, so it can run
 * again after a change of language without the message itself.
 */
#include "screens/messages/ui_message_screen.h"

#include "engine/scene/scene_object.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "game/scene/game_scene_elements.h"
#include "model/events/game_events.h"
#include "services/audio/audio_manager.h"

#include <algorithm>

namespace Brevanto::Sudoku::UI {

using enum FontKeyEnum;

REGISTER_COMPONENT(UIMessageScreen);

void UIMessageScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("_MessageLayouts", MessageLayouts_)("_Header", Header_);
    fields("_MessageText", MessageText_)("_ButtonsContainer", ButtonsContainer_)("Scenery", Scenery_);
}

void UIMessageScreen::OnPush(const Data& data)
{
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // Cleared here because `SetupMessage`, which works it out, is skipped when the data holds no
    // message.
    ChangeMessageFont_ = false;
    // The count includes this screen.
    SetActive(Scenery_, UIManager::Instance().Stack().size() == 1);
    if (const auto message = data.TryGet<MessageData>(Macros::DATA_MESSAGE)) {
        SetupMessage(*message);
        OnRefresh();
    }
    SetupStrings();
    PushFinished();
}

void UIMessageScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIMessageScreen::SetupMessage(const MessageData& data)
{
    SetupButtons(MessageLayouts_.At(data.Layout), data.Buttons);

    TitleKey_ = data.TitleKey;
    SubtitleKey_ = data.SubtitleKey;
    MessageKey_ = data.MessageKey;
    MessageArgs_ = data.MessageArgs;
    // One argument with the digit is enough: "10" sets the flag, "15" does not.
    ChangeMessageFont_ =
        std::ranges::any_of(MessageArgs_, [](const std::string& arg) { return arg.find('0') != std::string::npos; });

    const GameSceneElements& scene = GameSceneElements::Instance();
    Header_->SetupLeftIcons(scene.IconsMainOptions().At(data.IconKey), scene.IconsShadowOptions().At(data.IconKey));
    for (const Ref<Button>& close : CloseButtons_)
        close->Object().SetActive(data.ShowCloseButton);
}

void UIMessageScreen::SetupButtons(const MessageLayout& layout, const std::vector<MessageButton>& buttons)
{
    // Goes through the containers of every layout, so those that an earlier message showed are
    // hidden again.
    for (SceneObject* container : ButtonsContainer_->Children())
        container->SetActive(std::ranges::count(layout.VisibleContainers, container, &Ref<SceneObject>::Get) > 0);

    // Answers and buttons are paired by position, up to the shorter of the two lists: with three
    // answers and a layout of two buttons, the third answer is not shown.
    for (size_t index = 0; index < std::min(layout.Buttons.size(), buttons.size()); ++index) {
        TextButton& button = *layout.Buttons[index];
        const MessageButton& answer = buttons[index];
        // The answer's arguments are passed on only together with a subtitle.
        if (answer.HasSubtitle)
            button.Initialize(answer.TitleKey, BOLD_SHADOW, answer.SubttitleKey, ROBOTO_BOLD, {}, answer.Args);
        else
            button.Initialize(answer.TitleKey, SHADOW);
        // Never empty, since an empty callback would leave the previous message's in place.
        button.AddOnClickListener(
            answer.Callback ? answer.Callback : [] {}, true);
    }
}

void UIMessageScreen::SetupStrings()
{
    Header_->SetupTitle(TitleKey_, LIGHT_SHADOW);
    Header_->SetupSubtitle(SubtitleKey_, ROBOTO);

    // A message without a body hides the label, which could still hold the text of an earlier one.
    const bool showMessage = MessageKey_ != LocalizationKeyEnum::None;
    MessageText_->Object().SetActive(showMessage);
    if (showMessage)
        SetLocalizedText(MessageText_, MessageKey_, ChangeMessageFont_ ? ROBOTO_LIGHT_SHADOW : SHADOW,
                         {.Args = Quorrel::Localization::ToTextArgs(MessageArgs_)});
}

} // namespace Brevanto::Sudoku::UI
