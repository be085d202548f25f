/*
 * Offers an advertisement for hints and tells the caller when the popup is closed.
 */
#include "legacy/popups/hint_view.h"

#include "legacy/common/named_calls.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(HintView);

bool HintView::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name, {{"WatchAd", &HintView::WatchAd}, {"Close", &HintView::Close}});
}

void HintView::Show(std::function<void()> closeCallback)
{
    // Drops a close request left from before, which would otherwise shut the new popup in its
    // first frame.
    Close_ = false;
    CloseCallback_ = std::move(closeCallback);
    if (!Quorrel::Ads::AdsManager::Instance().HasRewarded())
        return Close();
    RewardButton_->SetActive(true);
    Object().SetActive(true);
}

void HintView::Close()
{
    Object().SetActive(false);
    // Runs a copy, so the callback may call Show and replace the stored one.
    if (const std::function<void()> callback = CloseCallback_)
        callback();
}

void HintView::OnFrame()
{
    // The flag is cleared before Close runs, so one request closes once.
    if (std::exchange(Close_, false))
        Close();
}

} // namespace Brevanto::Sudoku::Legacy
