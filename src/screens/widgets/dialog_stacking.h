// Lets dialogs that lie on one another look like one dialog over the screen below them.

#pragma once

#include "engine/motion/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Brevanto::Sudoku::UI {

/// On the root of a dialog's screen. While another dialog shows over it, its card is hidden; once that one has gone,
/// the card fades back. While it shows over a dialog that dims, its own veil is not drawn, though it still stops taps.
///
/// It looks at the screens before every frame is drawn, so that the first frame of a push or a pop is right whatever
/// the order of the requests. A screen shows from its push until its pop has finished, so a dialog that is going away
/// keeps the one below covered until it has faded. Screens are drawn in the order of their objects.
class DialogStacking final : public Component {
public:
    /// What dims the screens below.
    Ref<Image> Veil;
    /// What a covered dialog hides. It has a `CanvasGroup`, for the fade.
    Ref<CanvasGroup> Card;
    /// Seconds.
    float FadeIn = 0.15f;

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void ShowCard(bool shown);
    bool Dims() const { return Veil && Veil->GetColor().a > 0; }

    Tween Fade_;
};

} // namespace Brevanto::Sudoku::UI
