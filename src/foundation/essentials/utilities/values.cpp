/*
 * Flips a flag of an animator, and draws a random index that avoids a given set.
 */
#include "foundation/essentials/utilities/values.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"

namespace Brevanto::Utilities {

bool SwitchBool(Animator& animator, std::string_view parameter)
{
    const bool value = !animator.GetBool(parameter);
    animator.SetBool(parameter, value);
    return value;
}

int GetRandomIndex(int count, const std::vector<int>& ignored)
{
    // With a count of 4 and 1, 1 and 9 ignored, this holds 0, 2 and 3, so duplicates and values
    // out of range do no harm.
    std::vector<int> allowed;
    for (int index = 0; index < count; ++index) {
        if (std::ranges::count(ignored, index) == 0)
            allowed.push_back(index);
    }
    // A count of zero or less ends here too.
    if (allowed.empty())
        throw std::invalid_argument("Every position is ignored, so none can be drawn");
    return allowed[RandomRange(0, static_cast<int>(allowed.size()))];
}

} // namespace Brevanto::Utilities
