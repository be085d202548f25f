// Fitters that give an object one of several authored placements, chosen by the display's shape.

#pragma once

#include "engine/scene/scene_object.h"
#include "screens/widgets/banner_room.h"
#include "services/ads/ad_states.h"

namespace Brevanto::Sudoku::UI {

enum class RATIO { _4x3, _16x9, _18x9 };

/// Of height to width. A tie goes to the squatter ratio.
RATIO NearestRatio(Vec2 displaySize);

/// Authored: `target` (its own object unless set) and the models `_4x3`, `_16x9` and `_18x9`. It chooses again when the
/// display is resized.
class RatioAdjustment : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceUpdate();
    virtual void UpdateTransform(const SceneObject& model) = 0;

protected:
    void OnCreated() override;
    virtual void OnDisplayResized() { ForceUpdate(); }
    virtual const Ref<SceneObject>& Model() const;

    Placement& Target() const { return Target_ ? Target_->Place() : Place(); }
    RATIO Nearest() const { return NearestRation_; }

private:
    Ref<SceneObject> Target_;
    Ref<SceneObject> Squat_;
    Ref<SceneObject> Middling_;
    Ref<SceneObject> Tall_;
    RATIO NearestRation_ = RATIO::_4x3;
};

/// For the interface. Also authored: `_18x9_NoNotch`, and `AdjustByBanner` to give up the banner's height.
class UIRatioAdjustment final : public RatioAdjustment {
public:
    bool AdjustByBanner = false;

    void Describe(Fields& fields) override;

    void UpdateTransform(const SceneObject& model) override;
    void OnBannerCallback(Quorrel::Ads::BannerState) { ForceBannerUpdate(); }
    void ForceBannerUpdate();

private:
    void OnStart() override;
    void OnDisplayResized() override;
    const Ref<SceneObject>& Model() const override;
    float HeightForBanner();

    Ref<SceneObject> TallWithoutNotch_;
    bool HeardOfBanner_ = false;
    float OriginalHeight_ = 0;
    BannerRoom Banner_;
};

/// For the world.
class WorldRatioAdjustment final : public RatioAdjustment {
public:
    bool UseLocalSpace = true;

    void Describe(Fields& fields) override;
    void UpdateTransform(const SceneObject& model) override;
};

} // namespace Brevanto::Sudoku::UI
