/*
 * Sorts the display into one of three shapes, picks the authored model for it and copies that
 * model's placement to the target, at creation and on each resize. The base class runs these
 * steps, while `Model` and `UpdateTransform` let the derived classes change the choice and the
 * copying. The interface version can also take a banner's height off the target. It copies the
 * model afresh before each such cut, so that repeated banner news does not shrink the target
 * further and further.
 */
#include "screens/widgets/ratio_adjustment.h"

#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "foundation/essentials/utilities.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIRatioAdjustment);
REGISTER_COMPONENT(WorldRatioAdjustment);

using Quorrel::Ads::AdsManager;
using Quorrel::Ads::BannerState;

// A display of 1080 by 2340 has a ratio of about 2.17, which is 0.83, 0.39 and 0.17 away from the
// three shapes, so it is `_18x9`.
RATIO NearestRatio(Vec2 displaySize)
{
    const float ratio = displaySize.y / displaySize.x;
    const float toSquat = std::abs(ratio - 4.0f / 3);
    const float toMiddling = std::abs(ratio - 16.0f / 9);
    const float toTall = std::abs(ratio - 18.0f / 9);
    if (toTall < std::min(toMiddling, toSquat))
        return RATIO::_18x9;
    return toMiddling < toSquat ? RATIO::_16x9 : RATIO::_4x3;
}

void RatioAdjustment::Describe(Fields& fields)
{
    fields("target", Target_)("_4x3", Squat_)("_16x9", Middling_)("_18x9", Tall_);
}

void RatioAdjustment::ForceUpdate()
{
    // The shape has to be stored first, because `Model()` chooses by it.
    NearestRation_ = NearestRatio(Display::Current().Size());
    UpdateTransform(*Model());
}

void RatioAdjustment::OnCreated()
{
    // The call goes through a virtual method, so that a derived class can redo its own adjustments
    // as well.
    Display::Current().OnResized.Connect(*this, [this] { OnDisplayResized(); });
    ForceUpdate();
}

const Ref<SceneObject>& RatioAdjustment::Model() const
{
    if (NearestRation_ == RATIO::_18x9)
        return Tall_;
    return NearestRation_ == RATIO::_16x9 ? Middling_ : Squat_;
}

void UIRatioAdjustment::Describe(Fields& fields)
{
    RatioAdjustment::Describe(fields);
    fields("_18x9_NoNotch", TallWithoutNotch_)("AdjustByBanner", AdjustByBanner);
}

void UIRatioAdjustment::UpdateTransform(const SceneObject& model)
{
    Target().CopyFrom(model.Place());
    // Setting the world rotation last makes the target face as the model does, even under a parent
    // that is turned differently.
    Target().SetWorldRotation(model.Place().WorldRotation());
    // This is the height before any banner is taken off, from which `HeightForBanner` subtracts.
    OriginalHeight_ = model.Place().SizeOffset().y;
}

void UIRatioAdjustment::ForceBannerUpdate()
{
    // Brings back the authored height and refreshes `OriginalHeight_`, both of which the cut below
    // starts from.
    ForceUpdate();
    if (!AdjustByBanner)
        return;
    // Stays set from here on, so that a later resize makes room for the banner again.
    HeardOfBanner_ = true;
    Target().SetSizeOffset({Target().SizeOffset().x, HeightForBanner()});
}

void UIRatioAdjustment::OnStart()
{
    if (!AdjustByBanner || !AdsManager::IsInitialized())
        return;
    AdsManager& ads = AdsManager::Instance();
    ads.RegisterBannerCallback(*this, [this](BannerState state) { OnBannerCallback(state); });
    // A banner may have been requested or shown before the callback was registered, so the present
    // state is acted on at once.
    if (ads.GetBannerState() == BannerState::Showing || ads.GetBannerState() == BannerState::Requesting)
        ForceBannerUpdate();
}

void UIRatioAdjustment::OnDisplayResized()
{
    if (HeardOfBanner_)
        ForceBannerUpdate();
    else
        ForceUpdate();
}

const Ref<SceneObject>& UIRatioAdjustment::Model() const
{
    // Without a model for this case, the ordinary tall one serves.
    const bool plainTall = Nearest() == RATIO::_18x9 && TallWithoutNotch_ && !Utilities::HasNotch();
    return plainTall ? TallWithoutNotch_ : RatioAdjustment::Model();
}

float UIRatioAdjustment::HeightForBanner()
{
    constexpr float CoarseDisplayMargin = 100;

    const Canvas* canvas = Object().GetInParents<Canvas>();
    // Canvas units for one display pixel; with no canvas above, the two count as equal.
    const float unitsPerPixel = canvas ? 1 / canvas->ScaleFactor() : 1;
    const float safeBottom = Display::Current().SafeArea().y;
    const bool fineAndTall = Nearest() == RATIO::_18x9 && unitsPerPixel < 1 && safeBottom == 0;
    const bool coarse = Nearest() == RATIO::_16x9 && unitsPerPixel > 2;

    // With a scale factor of 0.5, a banner height of 100 becomes 200 units, so an original height
    // of 1000 and no inset at the bottom leave 800.
    const float banner = fineAndTall ? Banner_.Height() / unitsPerPixel : Banner_.Height() * unitsPerPixel;
    return OriginalHeight_ - (coarse ? CoarseDisplayMargin : 0) - (banner + safeBottom);
}

void WorldRatioAdjustment::Describe(Fields& fields)
{
    RatioAdjustment::Describe(fields);
    fields("UseLocalSpace", UseLocalSpace);
}

void WorldRatioAdjustment::UpdateTransform(const SceneObject& model)
{
    const Placement& source = model.Place();
    // World values put the target where the model is, whatever their parents; local ones are taken
    // relative to the target's own parent. The scale is copied the same way in both cases.
    if (UseLocalSpace) {
        Target().SetLocalPosition(source.LocalPosition());
        Target().SetRotation(source.Rotation());
    } else {
        Target().SetWorldPosition(source.WorldPosition());
        Target().SetWorldRotation(source.WorldRotation());
    }
    Target().SetScale(source.Scale());
}

} // namespace Brevanto::Sudoku::UI
