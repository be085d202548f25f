// What the two rating dialogs share: a top rating leads to the store, and any other to a mail with feedback.

#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "foundation/essentials/udictionary.h"
#include "services/rating/app_rater_state.h"

#include <functional>
#include <string>

namespace Quorrel::AppRater {

using AppRaterPanelDict = Essentials::UDictionary<AppRaterState, Ref<SceneObject>>;

class RatingDialog {
public:
    static constexpr int32_t TopRating = 5;

    AppRaterState CurrentState() const { return State_; }
    void ChangeState(AppRaterState state);

    void OnCloseButtonClicked();
    void OnSendRate();

protected:
    ~RatingDialog() = default;

    virtual void OnStateChanged() = 0;

    /// Replaces the listeners of `owner`.
    void Listen(const Referable& owner, std::function<void(int32_t)> onStarsGiven, std::function<void()> onClosed,
                std::function<void()> onOpenStore);

    template <typename... Args>
    static void Replace(Signal<Args...>& event, const Referable& owner, std::function<void(Args...)> listener)
    {
        event.Disconnect(owner);
        if (listener)
            event.Connect(owner, std::move(listener));
    }

    /// Closes the dialog and opens a mail to support. Answers false, and does neither, for an empty text.
    bool SendFeedback(const std::string& text, std::string_view subjectSuffix = {});

    AppRaterState State_ = AppRaterState::None;
    AppRaterState PrevState_ = AppRaterState::None;
    /// -1 while none is chosen.
    int32_t CurrentStars_ = -1;

private:
    Signal<int32_t> OnStarsGiven_;
    Signal<> OnClosed_;
    Signal<> OnOpenStore_;
};

} // namespace Quorrel::AppRater
