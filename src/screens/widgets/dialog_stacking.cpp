#include "screens/widgets/dialog_stacking.h"

#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"

#include <ranges>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(DialogStacking);

namespace {

/// A screen kept for reuse is hidden by switching off its canvas.
bool Shows(const SceneObject& screen)
{
    const Canvas* canvas = screen.Get<Canvas>();
    return screen.IsActiveInHierarchy() && canvas && canvas->IsEnabled();
}

} // namespace

void DialogStacking::Describe(Fields& fields)
{
    fields("Veil", Veil)("Card", Card)("FadeIn", FadeIn);
}

void DialogStacking::OnLateFrame()
{
    const SceneObject* parent = Object().Parent();
    if (!parent || !Shows(Object()))
        return;
    const std::vector<SceneObject*>& screens = parent->Children();
    const auto self = std::ranges::find(screens, &Object());
    const auto dialogOf = [](const SceneObject* screen) {
        return Shows(*screen) ? screen->Get<DialogStacking>() : nullptr;
    };

    const bool covered = std::any_of(std::next(self), screens.end(), dialogOf);
    // Down to the first screen that shows and is no dialog. One with a clear veil, as the pause screen's, dims nothing.
    bool dimmedBelow = false;
    for (const SceneObject* below : std::ranges::subrange(screens.begin(), self) | std::views::reverse) {
        if (!Shows(*below))
            continue;
        const DialogStacking* dialog = below->Get<DialogStacking>();
        if (!dialog || (dimmedBelow = dialog->Dims()))
            break;
    }

    ShowCard(!covered);
    if (Veil && Veil->IsEnabled() == dimmedBelow)
        Veil->SetEnabled(!dimmedBelow);
}

void DialogStacking::ShowCard(bool shown)
{
    if (!Card || Card->Object().IsActiveSelf() == shown)
        return;
    Fade_.Kill();
    Card->Object().SetActive(shown);
    if (shown) {
        Card->SetAlpha(0);
        Fade_ = TweenAlpha(*Card, 1, FadeIn);
    }
}

} // namespace Brevanto::Sudoku::UI
