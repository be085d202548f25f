/*
 * Keeps the state of a switch, writes its two captions and drives its picture through one animator
 * float. The state changes at once, while the float either jumps or is tweened towards it.
 * Captions come from stored keys, which are used again when the language changes, or from literal
 * text.
 */
#include "screens/widgets/toggle_button.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "foundation/essentials/macros.h"
#include "foundation/localization/localized_text.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& fields)
{
    UIButton::Describe(fields);
    fields("LabelMainText", LabelMainText)("LabelSecondaryText", LabelSecondaryText);
}

void ToggleButton::Initialize(LocalizationKeyEnum mainKey, LocalizationKeyEnum secondaryKey, bool state,
                              float transitionTime, FontKeyEnum mainFont, FontKeyEnum secondaryFont)
{
    MainTextKey_ = mainKey;
    SecondaryTextKey_ = secondaryKey;
    MainFontKey_ = mainFont;
    SecondaryFontKey_ = secondaryFont;
    // Drawn instantly, so that the switch does not visibly move while it is being set up.
    SetToggle(state, transitionTime, true);
    OnLanguageChanged();
}

// Stores no keys, so on a button that never had any, a change of language leaves these texts in
// place.
void ToggleButton::InitializeLiteral(std::string mainText, std::string secondaryText, bool state, float transitionTime)
{
    if (LabelMainText)
        LabelMainText->SetText(std::move(mainText));
    if (LabelSecondaryText)
        LabelSecondaryText->SetText(std::move(secondaryText));
    SetToggle(state, transitionTime, true);
}

void ToggleButton::OnLanguageChanged()
{
    if (MainTextKey_ != LocalizationKeyEnum::None)
        SetLocalizedText(LabelMainText, MainTextKey_, MainFontKey_, {.Capitalized = true});
    if (SecondaryTextKey_ != LocalizationKeyEnum::None)
        SetLocalizedText(LabelSecondaryText, SecondaryTextKey_, SecondaryFontKey_);
}

void ToggleButton::SetToggle(bool state, float transitionTime, bool instant)
{
    const Ref<Animator> animator = Button->Object().Get<Animator>();
    // `instant` gets past the first test because the picture may not yet match a state that is
    // already right, such as the initial on. An inactive switch keeps its old state too, not just
    // its picture.
    if ((state == IsOn() && !instant) || !animator->Object().IsActiveInHierarchy())
        return;

    // The state changes at once and the picture follows from wherever it is, so that a quick second tap turns it back.
    State_ = state ? 0 : 1;
    // An earlier tween would otherwise go on writing the same float against the new one.
    KillTweens(*this);
    // Holds its own copy of the reference, because the tween calls it after this method has
    // returned.
    const auto draw = [animator](float value) { animator->SetFloat(Macros::FLOAT_STATE, value); };
    const auto target = static_cast<float>(State_);
    // If a tap turns the switch on and a second one comes when the float has fallen from 1 to 0.3,
    // the new tween runs from 0.3 back to 1.
    if (instant)
        draw(target);
    else
        TweenFloat(*this, animator->GetFloat(Macros::FLOAT_STATE), target, transitionTime, draw);
}

} // namespace Brevanto::Sudoku::UI
