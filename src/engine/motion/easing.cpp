/*
 * Shapes progress between 0 and 1 and evaluates keyed curves with it. Most shapes are functions
 * for the way in, which Out turns around and InOut joins from two halves; Eased picks the
 * combination and settles both ends itself. A curve finds the keys around a time and lets the
 * later key's easing shape the way between their values.
 */
#include "engine/motion/easing.h"

#include "engine/motion/keys.h"

#include <algorithm>
#include <cmath>
#include <numbers>

inline namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each shape is written once, as the way in. The way out is its mirror image.

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}
float Quart(float t)
{
    return Quad(Quad(t));
}
float Expo(float t)
{
    // Starts at 2^-10, about 0.001, instead of 0. Eased answers the ends before it gets here, so
    // they stay exact.
    return std::exp2(10 * (t - 1));
}
float Elastic(float t)
{
    // The cosine is 1 at t = 1, which lands on the full value, and swings once for each 0.3 of t.
    return Expo(t) * std::cos((1 - t) * 2 * Pi / 0.3f);
}

float Back(float t)
{
    // Overshoots by a tenth.
    constexpr float Pull = 1.70158f;
    return t * t * ((Pull + 1) * t - Pull);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t)
{
    // Measured in half widths of the fall: the fall takes 1 and the hops 1, 0.5 and 0.25, together
    // 2.75.
    float fromLanding = (1 - t) * 2.75f;
    float halfWidth = 1;
    // Moves the origin to the middle of the next arc, which is one half width plus half of that
    // away. For t = 0.4, 1.65 becomes 0.15 with a half width of 0.5, giving 0.25 - 0.0225 =
    // 0.2275.
    while (fromLanding > halfWidth && halfWidth > 0.125f) {
        fromLanding -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return Quad(halfWidth) - Quad(fromLanding);
}

float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t)
{
    // Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float progress)
{
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    // clang-format off
    switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::OutQuart: return Out(Quart, progress);
    case Ease::OutExpo: return Out(Expo, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::InOutBack: return InOut(Back, progress);
    case Ease::OutElastic: return Out(Elastic, progress);
    case Ease::OutBounce: return Out(Bounce, progress);
    case Ease::Step: return 0;
    }
    // clang-format on
    return progress;
}

float Curve::Evaluate(float time) const
{
    if (Keys.empty())
        return 0;
    // Finds the first key later than `time`. Of two keys at one time the second therefore counts
    // from that moment, which makes a jump, and the division below never meets a span of zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& last = *(next - 1);
    if (next == Keys.end())
        return last.Value;
    return last.Value + (next->Value - last.Value) * Eased(next->Easing, (time - last.Time) / (next->Time - last.Time));
}

void Visit(Fields& fields, Curve& curve)
{
    if (!fields.IsAuthored())
        return Visit(fields, curve.Keys);
    curve.Keys.clear();
    for (const AuthoredKey& key : ReadKeys(fields)) {
        // A colour counts as four numbers, so it is refused here, as is a key with an easing
        // alone.
        if (key.Numbers.size() != 1)
            fields.Fail("a key of a curve holds one number");
        curve.Keys.push_back({key.Time, key.Numbers.front(), key.Easing});
    }
}

} // namespace Engine
