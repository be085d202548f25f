// A container as large as the objects that it lists, laid end to end.

#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

namespace Brevanto::Sudoku::UI {

enum class Adjust_Mode { None, Height, Width, Both };
NAME_ENUM(Adjust_Mode, None, Height, Width, Both)

/// Adjusts itself shortly after it is enabled, and whenever the language changes.
class DynamicSize final : public Component {
public:
    Adjust_Mode AdjustMode = Adjust_Mode::None;
    /// The delayed adjustment runs late in its frame.
    bool RunLate = true;
    /// An inactive object counts too. One that is a `DynamicSize` itself is adjusted first.
    std::vector<Ref<SceneObject>> AdjustBasedOnObjects;
    int ExtraHeight = 0;
    int ExtraWidth = 0;

    void Describe(Fields& fields) override;

    void AdjustRect();
    void AdjustRectDelayed();

    /// As they were computed last.
    float Height() const { return Size_.y; }
    float Width() const { return Size_.x; }

    bool ShowExtraHeight() const { return AdjustMode == Adjust_Mode::Height || AdjustMode == Adjust_Mode::Both; }
    bool ShowExtraWidth() const { return AdjustMode == Adjust_Mode::Width || AdjustMode == Adjust_Mode::Both; }

private:
    void OnEnabled() override { AdjustRectDelayed(); }
    void OnStart() override;
    void AdjustAxis(int axis, int extra);

    Vec2 Size_;
};

} // namespace Brevanto::Sudoku::UI
