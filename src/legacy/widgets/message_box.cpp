/*
 * Runs a modal question as a coroutine: ShowMessageCR fills in the texts and buttons, opens the
 * box, waits for a press and yields the answer to its caller. Each button ends in Answer, which
 * frees the box and calls the stored callback; here that callback records the choice, and the
 * waiting routine picks it up later. Active_ marks the box as taken, so a second question asked
 * meanwhile gets Cancel at once.
 */
#include "legacy/widgets/message_box.h"

#include "foundation/localization/localized_text.h"
#include "legacy/common/named_calls.h"

#include <memory>
#include <optional>

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(MessageBox);

MessageBox* MessageBox::Instance()
{
    return IsOffered() ? dynamic_cast<MessageBox*>(&Current()) : nullptr;
}

Routine MessageBox::Confirm(std::string keyMsg, std::function<void()> onYes)
{
    // The box hosts the question, so that it can still be closed when the asker is gone.
    const Ref<MessageBox> box = Instance();
    if (!box)
        co_return;
    // "NO" is passed as the cancel key and the no key is empty, so the box shows two buttons and
    // declining yields Cancel, not No.
    const auto asking = BehaviourExt::StartResultRoutine<DialogResult>(
        *box, [&](auto result) { return box->ShowMessageCR(result, keyMsg, "YES", "NO", ""); });
    co_await asking.routine;
    // The box is tested again because it may have gone while this routine waited.
    if (box && asking.Value() == DialogResult::Yes)
        onYes();
}

void MessageBox::Describe(Fields& fields)
{
    fields("_Root", Root_)("_ButtonYes", ButtonYes_)("_ButtonNo", ButtonNo_)("_ButtonCancel", ButtonCancel_);
    fields("_Message", Message_)("_LabelYes", LabelYes_)("_LabelNo", LabelNo_)("_LabelCancel", LabelCancel_);
    fields("_Animator", Animator_)("_StandInTexts", StandInTexts_);
}

bool MessageBox::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name, {{"OnAnimationStart", &MessageBox::OnAnimationStart}});
}

void MessageBox::OnStart()
{
    Active_ = false;
    Root_->SetActive(false);
    for (const auto& [button, click] :
         {std::pair(ButtonYes_, &MessageBox::OkClick), std::pair(ButtonNo_, &MessageBox::NoClick),
          std::pair(ButtonCancel_, &MessageBox::CancelClick)}) {
        button->OnClick.DisconnectAll();
        button->OnClick.Connect(*this, click);
    }
}

Routine MessageBox::ShowMessageCR(ResultSink<DialogResult> result, std::string keyMsg, std::string yesKey,
                                  std::string cancelKey, std::string noKey)
{
    // With no result the caller would read the enumeration's first value, which is consent.
    if (Active_ || keyMsg.empty()) {
        co_await result.Yield(DialogResult::Cancel);
        co_return;
    }

    Active_ = true;
    Write(Message_, keyMsg);
    Offer(ButtonYes_, LabelYes_, yesKey);
    Offer(ButtonCancel_, LabelCancel_, cancelKey);
    Offer(ButtonNo_, LabelNo_, noKey);
    // Shared with the stored callback, which stays in OnYesCallback_ after this routine ends. Each
    // question gets its own slot, so a press on the next question cannot change this answer.
    const auto pressed = std::make_shared<std::optional<DialogResult>>();
    Show([pressed](DialogResult button) { *pressed = button; });

    co_await Until([&pressed] { return pressed->has_value(); });
    // The next question may have opened the box between the press and this step.
    Animator_->SetBool(MenuActive, Active_);
    co_await result.Yield(**pressed);
}

void MessageBox::Show(MessageBoxCallback callback)
{
    OnYesCallback_ = std::move(callback);
    Root_->SetActive(true);
    Animator_->SetBool(MenuActive, true);
}

void MessageBox::OnAnimationStart()
{
    // A call that comes while the flag is true, with the box open or opening again, must leave the
    // root visible.
    if (!Animator_->GetBool(MenuActive))
        Root_->SetActive(false);
}

void MessageBox::Answer(DialogResult result)
{
    Active_ = false;
    // A copy is called, since the callback may itself call Show and so replace the stored one
    // while it runs.
    if (const MessageBoxCallback callback = OnYesCallback_)
        callback(result);
}

void MessageBox::Write(const Ref<Label>& label, const std::string& key) const
{
    if (const auto standIn = StandInTexts_.find(key); standIn != StandInTexts_.end())
        SetLocalizedText(label, standIn->second, FontKeyEnum::NORMAL);
    else
        Quorrel::Localization::LocalizationTextExt::SetLocalizedText(label, key);
}

void MessageBox::Offer(const Ref<Button>& button, const Ref<Label>& caption, const std::string& key) const
{
    SetActive(button, !key.empty());
    if (!key.empty())
        Write(caption, key);
}

} // namespace Brevanto::Sudoku::Legacy
