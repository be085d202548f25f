// The dialog that shows any `MessageData`: a notice, a question or an offer.

#pragma once

#include "foundation/essentials/udictionary.h"
#include "foundation/screens/message_data.h"
#include "foundation/screens/ui_screen.h"
#include "screens/widgets/message_layout.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

/// Pushed with `Macros::DATA_MESSAGE`. The message's callbacks do all the work, closing the dialog included.
class UIMessageScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    void OnSetup() override {}
    void SetupMessage(const MessageData& data);
    void SetupButtons(const MessageLayout& layout, const std::vector<MessageButton>& buttons);
    void SetupStrings();

    Quorrel::Essentials::UDictionary<MessageLayoutOptions, MessageLayout> MessageLayouts_;
    Ref<UIHeader> Header_;
    Ref<Label> MessageText_;
    /// The parent of every layout's containers.
    Ref<SceneObject> ButtonsContainer_;
    /// Shown when there is no screen behind the message, as at the very first start.
    Ref<SceneObject> Scenery_;

    LocalizationKeyEnum TitleKey_ = LocalizationKeyEnum::None;
    LocalizationKeyEnum SubtitleKey_ = LocalizationKeyEnum::None;
    LocalizationKeyEnum MessageKey_ = LocalizationKeyEnum::None;
    std::vector<std::string> MessageArgs_;
    /// An argument holds a zero, which takes the font style that the numbers use.
    bool ChangeMessageFont_ = false;
};

} // namespace Brevanto::Sudoku::UI
