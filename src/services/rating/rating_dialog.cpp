/*
 * Holds the states and callbacks behind the rating dialogs and decides where a rating leads.
 * Button handlers call ChangeState, which hands the visible work to the derived class through
 * OnStateChanged. The closed callback belongs to the close button alone: sending a rating or
 * feedback does not raise it.
 */
#include "services/rating/rating_dialog.h"

#include "foundation/essentials/email_helper.h"
#include "foundation/essentials/utilities/contact.h"
#include "platform/device_info.h"
#include "platform/links.h"

#include <fmt/format.h>

namespace Quorrel::AppRater {

void RatingDialog::ChangeState(AppRaterState state)
{
    // Both fields are set before the hook reads them. Entering the current state again still calls
    // it, with the two equal.
    PrevState_ = std::exchange(State_, state);
    OnStateChanged();
}

void RatingDialog::OnCloseButtonClicked()
{
    // Listeners run while State_ still holds the panel being closed.
    OnClosed_.Raise();
    ChangeState(AppRaterState::None);
}

void RatingDialog::OnSendRate()
{
    // Copied because a listener that shows the dialog again would change CurrentStars_ before the
    // last line reports it. With 5 the dialog closes and the store opens; with 4 it goes on to
    // Feedback.
    const int32_t stars = CurrentStars_;
    if (stars >= TopRating) {
        ChangeState(AppRaterState::None);
        OnOpenStore_.Raise();
    } else {
        ChangeState(AppRaterState::Feedback);
    }
    OnStarsGiven_.Raise(stars);
}

void RatingDialog::Listen(const Referable& owner, std::function<void(int32_t)> onStarsGiven,
                          std::function<void()> onClosed, std::function<void()> onOpenStore)
{
    Replace(OnStarsGiven_, owner, std::move(onStarsGiven));
    Replace(OnClosed_, owner, std::move(onClosed));
    Replace(OnOpenStore_, owner, std::move(onOpenStore));
}

bool RatingDialog::SendFeedback(const std::string& text, std::string_view subjectSuffix)
{
    using Platform::DeviceInfo;

    if (text.empty())
        return false;
    const std::string subject =
        fmt::format("Feedback {}  Platform: {}  Version: {}{}", DeviceInfo::ProductName, DeviceInfo::PlatformName,
                    DeviceInfo::Current().AppVersion(), subjectSuffix);
    const std::string link = Essentials::EmailHelper::MailLink(Brevanto::Utilities::SupportAddress(), subject, text);
    ChangeState(AppRaterState::None);
    Platform::Links::Current().Open(link);
    return true;
}

} // namespace Quorrel::AppRater
