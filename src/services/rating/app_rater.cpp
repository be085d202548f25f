/*
 * Runs a rating dialog whose panels slide in and out as its state changes. Scene content reaches
 * it by name through OnCall, the RatingDialog base turns closing and sending into ChangeState, and
 * OnStateChanged then moves the panel of PrevState_ out and that of State_ in. The star choice is
 * cleared whenever the rating panel comes up.
 */
#include "services/rating/app_rater.h"

#include "engine/data/encoding.h"
#include "engine/data/strings.h"
#include "engine/motion/tweens.h"

namespace Quorrel::AppRater {
namespace {

constexpr int32_t NoStars = -1;
constexpr Vec2 BelowTheScreen{0, -2000};
constexpr float SlideOutSeconds = 0.5f;
constexpr float SlideInSeconds = 0.7f;

} // namespace

REGISTER_COMPONENT(AppRater);

void AppRater::Describe(Fields& fields)
{
    fields("_Root", Root_)("_Panels", Panels_)("_Stars", Stars_)("_SendRateBtn", SendRateBtn_)("_Feedback", Feedback_);
}

bool AppRater::OnCall(std::string_view name, std::string_view argument)
{
    // An argument that is no number becomes -1, which OnStarButtonClicked ignores, so the earlier
    // choice stands.
    if (name == "OnStarButtonClicked")
        OnStarButtonClicked(ParseNumber<int32_t>(argument).value_or(NoStars));
    else if (name == "OnCloseButtonClicked")
        OnCloseButtonClicked();
    else if (name == "OnSendRate")
        OnSendRate();
    else if (name == "OnSendFeedback")
        OnSendFeedback();
    else
        return false;
    return true;
}

void AppRater::Show(const Referable& owner, std::function<void(int32_t)> onStarsGiven, std::function<void()> onClosed,
                    std::function<void()> onOpenStore)
{
    Listen(owner, std::move(onStarsGiven), std::move(onClosed), std::move(onOpenStore));
    Root_->SetActive(true);
    ChangeState(AppRaterState::InAppRate);
}

void AppRater::OnStarButtonClicked(int32_t stars)
{
    if (stars >= 0 && stars <= TopRating)
        ChooseStars(stars);
}

// For 3, the images numbered up to 3 are enabled and the higher ones disabled. NoStars also locks
// the send button until a star is chosen.
void AppRater::ChooseStars(int32_t stars)
{
    for (const auto& [number, image] : Stars_)
        image->SetEnabled(number <= stars);
    CurrentStars_ = stars;
    SendRateBtn_->SetInteractable(stars != NoStars);
}

void AppRater::OnStateChanged()
{
    if (PrevState_ != AppRaterState::None)
        SlideOut(*Panels_.At(PrevState_));

    if (State_ == AppRaterState::None)
        return Root_->SetActive(false);
    // When the same state is entered again, both slides get the same panel, and this one wins
    // because it kills the tween just started.
    SlideIn(*Panels_.At(State_));
    if (State_ == AppRaterState::InAppRate)
        ChooseStars(NoStars);
}

void AppRater::SlideOut(SceneObject& panel)
{
    KillTweens(panel);
    TweenPosition(panel, BelowTheScreen, SlideOutSeconds).OnComplete([&panel] { panel.SetActive(false); });
}

void AppRater::SlideIn(SceneObject& panel)
{
    // A slide out that is still under way would hide the panel as it ends.
    KillTweens(panel);
    panel.SetActive(true);
    TweenPosition(panel, {}, SlideInSeconds);
}

std::string AppRater::SmartEscapeURL(std::string_view url)
{
    const size_t mark = url.find('?');
    if (mark == std::string_view::npos)
        return std::string(url);

    std::string escaped(url.substr(0, mark + 1));
    std::string_view separator;
    // In "a?x=1&y&z=2" the piece "y" has no value and is dropped, which gives "a?x=1&z=2". The
    // separator is set even after a dropped piece, so "a?y&z=2" becomes "a?&z=2".
    for (const std::string& piece : Split(url.substr(mark + 1), '&')) {
        if (const std::vector<std::string> sides = Split(piece, '='); sides.size() == 2)
            escaped.append(separator).append(PercentEncode(sides[0]) + '=' + PercentEncode(sides[1]));
        separator = "&";
    }
    return escaped;
}

} // namespace Quorrel::AppRater
