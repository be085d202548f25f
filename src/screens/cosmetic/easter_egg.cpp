/*
 * Fills the list of digits if the template gave too few, then starts a chain of tweens for each
 * one: fly, grow, wait, shrink. The place in the list sets the pace of a digit, and the paces add
 * up to the time after which the whole object is destroyed.
 */
#include "screens/cosmetic/easter_egg.h"

#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/render/label.h"
#include "engine/routines/scheduler.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(EasterEgg);

namespace {

constexpr int EggDigits = 9;

Vec2 RandomLandingSpot()
{
    return {static_cast<float>(RandomRange(-300, 300)), static_cast<float>(RandomRange(0, 1000))};
}

} // namespace

void EasterEgg::Describe(Fields& fields)
{
    fields("_Number", Number_)("_BaseDuration", BaseDuration_)("_Numbers", Numbers_);
}

void EasterEgg::OnStart()
{
    if (std::ssize(Numbers_) < EggDigits)
        AddDigits();
    PlayAnimation();
}

void EasterEgg::AddDigits()
{
    Numbers_.push_back(Number_);
    for (int digit = 2; digit <= EggDigits; ++digit) {
        SceneObject& copy = Instantiate(*Number_, Number_->Parent());
        if (Label* label = copy.GetInChildren<Label>())
            label->SetText(std::to_string(digit));
        Numbers_.emplace_back(copy);
    }
}

void EasterEgg::PlayAnimation()
{
    float lifetime = 2;
    for (size_t index = 0; index < Numbers_.size(); ++index) {
        SceneObject& number = *Numbers_[index];
        // The first digit has a pace of 0. At 0.25 the ninth takes 8 * 0.25 = 2 seconds to fly and
        // 2 more to grow.
        const float pace = BaseDuration_ * static_cast<float>(index);
        number.Place().SetScale({0, 0});
        Sequence(number)
            .Append(TweenPosition(number, RandomLandingSpot(), pace))
            .Append(TweenScale(number, {1, 1}, pace))
            .ThenWait(2 * BaseDuration_)
            .Append(TweenScale(number, {0, 0}, BaseDuration_));
        // Summed over the digits, so it outlasts the longest chain: nine at 0.25 give 33.5 seconds
        // against 4.75.
        lifetime += 2 * BaseDuration_ + 3 * pace;
    }
    CallDelayed(*this, lifetime, [this] { Object().Destroy(); });
}

} // namespace Brevanto::Sudoku::UI
