// The scene's one modal question box.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "foundation/localization/keys.h"
#include "services/message_box_link.h"

#include <functional>
#include <map>
#include <string>

namespace Brevanto::Sudoku::Legacy {

class MessageBox final : public Component, public MessageBoxLink {
public:
    using MessageBoxCallback = std::function<void(DialogResult)>;

    static constexpr std::string_view MenuActive = "Active";

    /// Null in a scene without one.
    static MessageBox* Instance();
    /// Asks a question with "YES" and "NO" for answers, and calls back on the first. With no box, that is never.
    static Routine Confirm(std::string keyMsg, std::function<void()> onYes);

    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    /// Whether the box is open and waits for a press.
    bool Active() const { return Active_; }
    /// A button whose key is empty is left out.
    Routine ShowMessageCR(ResultSink<DialogResult> result, std::string keyMsg, std::string yesKey,
                          std::string cancelKey, std::string noKey) override;
    void Show(MessageBoxCallback callback);

    void OkClick() { Answer(DialogResult::Yes); }
    void NoClick() { Answer(DialogResult::No); }
    void CancelClick() { Answer(DialogResult::Cancel); }
    void OnAnimationStart();

private:
    void OnStart() override;
    void Answer(DialogResult result);
    void Write(const Ref<Label>& label, const std::string& key) const;
    void Offer(const Ref<Button>& button, const Ref<Label>& caption, const std::string& key) const;

    Ref<SceneObject> Root_;
    Ref<Button> ButtonYes_;
    Ref<Button> ButtonNo_;
    Ref<Button> ButtonCancel_;
    Ref<Label> Message_;
    Ref<Label> LabelYes_;
    Ref<Label> LabelNo_;
    Ref<Label> LabelCancel_;
    Ref<Animator> Animator_;
    /// The texts for those of the callers' keys that the languages lack.
    std::map<std::string, LocalizationKeyEnum> StandInTexts_;

    bool Active_ = false;
    MessageBoxCallback OnYesCallback_;
};

} // namespace Brevanto::Sudoku::Legacy
