// How a cell appears, hides and answers a press.

#include "engine/motion/tween.h"
#include "engine/routines/scheduler.h"
#include "game/board/board_cell.h"
#include "game/store/sudoku_store.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku {

using Audio::SFXKeysEnum;

void BoardCell::PlayPressAnimation(bool newFill, bool playSound)
{
    // The pulse is there to draw a press, so any press ends it.
    ContinuousPressAnimation_.Kill();
    SFXKeysEnum sound = SFXKeysEnum::ClickGeneric;
    // Given cells, and all cells while error verification is off, get the generic click and no
    // flash, so nothing is revealed about the digit.
    if (Cell_ && !Cell_->IsStatic && SudokuStore::Instance()->SettingsData().ErrorVerificationToggle) {
        const bool correct = Cell_->IsCorrect();
        // An empty cell is neither right nor wrong. A press that fills in nothing new may still
        // flash, but keeps the generic sound.
        const bool wrong = !correct && !Cell_->IsEmpty();
        if (newFill && (correct || wrong))
            sound = correct ? SFXKeysEnum::ClickPositive : SFXKeysEnum::ClickNegative;

        const auto flash = [this](const Ref<MeshRenderer>& mesh, bool on) {
            if (mesh)
                mesh->SetEnabled(on);
            if (on && AnimationHelper_)
                FadeMesh(mesh.Get(), AnimationHelper_->GetCurrentClipLength() - 0.1f);
        };
        flash(MeshPressCorrect_, correct);
        flash(MeshPressWrong_, wrong);
    }
    if (playSound)
        Audio::AudioManager::Instance().PlaySFX(sound);
    if (IsShowing())
        PlayClip(AnimationPressIndex_);
}

void BoardCell::FadeMesh(MeshRenderer* mesh, float duration)
{
    if (!mesh)
        return;
    const std::string_view property = mesh->MaterialColor("_Color") ? "_Color" : "_Texture_Color";
    const std::optional<Color> tint = mesh->MaterialColor(property);
    // A material with neither colour property cannot be faded, so its mesh is left as it was.
    if (!tint)
        return;

    const auto setAlpha = [mesh, property, color = *tint](float alpha) {
        mesh->SetMaterialColor(property, color.WithAlpha(alpha));
    };
    // Rise, hold and fall take one step each: a duration of 0.3 gives steps of 0.15 and a flash of
    // 0.45 seconds. A negative duration, as from a clip shorter than 0.1, counts as 0.
    const float step = std::max(duration, 0.0f) / 2;
    // The end of an earlier flash would otherwise switch the mesh off in the middle of this one.
    KillTweens(*mesh);
    mesh->SetEnabled(true);
    setAlpha(0);
    Sequence(*mesh)
        .Append(TweenFloat(*mesh, 0, 1, step, setAlpha))
        .ThenWait(step)
        .Append(TweenFloat(*mesh, 1, 0, step, setAlpha))
        .ThenCall([mesh] { mesh->SetEnabled(false); });
}

void BoardCell::PlayContinuousPressAnimation()
{
    ContinuousPressAnimation_.Kill();
    // The routine uses both without checking them again.
    if (Cell_ && AnimationHelper_)
        ContinuousPressAnimation_ = RunRoutine(ContinuousPressRoutine());
}

Routine BoardCell::ContinuousPressRoutine()
{
    constexpr float Rest = 0.5f;
    // Pulses at least once, and looks at the solution only after each wait. A clip of 0.4 seconds
    // gives a pulse every 0.9. During a pause the waits go on without the clip.
    do {
        if (IsShowing())
            PlayClip(AnimationPressIndex_);
        co_await Seconds{AnimationHelper_->GetCurrentClipLength() + Rest};
    } while (!Cell_->IsCorrect());
}

void BoardCell::ShowCell(float showDelay)
{
    if (Cell_ && !VisibleCell_)
        RunSingleRoutine(Appear_, AppearRoutine(showDelay));
}

Routine BoardCell::AppearRoutine(float showDelay)
{
    // Forced, because `VisibleCell_` is still false and the cell would be passed over.
    RefreshColors(true);
    co_await Seconds{showDelay};
    // The value is read after the delay, so a digit entered meanwhile is the one shown. It comes
    // from the model and need not be written back.
    SetMainNumber(Cell_->Value, false);
    VisibleCell_ = true;
    // A cell whose turn comes during a pause counts as appeared, but its clip is left to the
    // `ShowCell` that ends the pause.
    if (!HiddenForPause_)
        PlayClip(AnimationShowIndex_);
}

void BoardCell::ShowCell()
{
    HiddenForPause_ = false;
    if (VisibleCell_)
        PlayClip(AnimationShowIndex_);
}

void BoardCell::HideCell()
{
    // `VisibleCell_` stays as it is, so that `ShowCell` can tell which cells had appeared before
    // the pause.
    HiddenForPause_ = true;
    PlayClip(AnimationHideIndex_);
}

void BoardCell::Vanish()
{
    // Stopped first, or a pending appearance would make the cell visible again after it has
    // vanished.
    Appear_.Kill();
    ContinuousPressAnimation_.Kill();
    VisibleCell_ = false;
    HiddenForPause_ = false;
    SetMainNumber(0, false);
    GetThemeState(BoardState::Blank);
    PlayClip(AnimationHideIndex_);
}

void BoardCell::PlayClip(int index)
{
    if (AnimationHelper_)
        AnimationHelper_->PlayClip(index);
}

} // namespace Brevanto::Sudoku
