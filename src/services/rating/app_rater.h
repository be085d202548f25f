// The rating dialog with stars, whose panels slide in and out. Its template is rating/star_dialog.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "foundation/essentials/scene_singleton.h"
#include "services/rating/rating_dialog.h"

namespace Quorrel::AppRater {

/// Content may call `OnStarButtonClicked`, `OnCloseButtonClicked`, `OnSendRate` and `OnSendFeedback`.
class AppRater final : public Essentials::SceneSingleton<AppRater>, public RatingDialog {
public:
    using AppRaterStarsDict = Essentials::UDictionary<int32_t, Ref<Image>>;

    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    /// The callbacks, which may be empty, last until `owner` shows it again or is destroyed.
    void Show(const Referable& owner, std::function<void(int32_t)> onStarsGiven, std::function<void()> onClosed,
              std::function<void()> onOpenStore);
    void Hide() { ChangeState(AppRaterState::None); }

    /// Ignores a number outside 0 to 5.
    void OnStarButtonClicked(int32_t stars);
    void OnSendFeedback() { SendFeedback(Feedback_->Text()); }

    /// Percent-encodes the names and values of a link's query, and drops each piece of it that is not such a pair.
    /// A pair keeps the "&" that stood before it.
    static std::string SmartEscapeURL(std::string_view url);

private:
    void Initialize() override { SetActive(Root_, false); }
    void OnStateChanged() override;

    void SlideOut(SceneObject& panel);
    void SlideIn(SceneObject& panel);
    void ChooseStars(int32_t stars);

    Ref<SceneObject> Root_;
    AppRaterPanelDict Panels_;
    AppRaterStarsDict Stars_;
    Ref<Button> SendRateBtn_;
    Ref<Label> Feedback_;
};

} // namespace Quorrel::AppRater
