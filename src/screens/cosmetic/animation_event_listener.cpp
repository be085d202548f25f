/*
 * Turns a call by name, with a number as its argument, into the performing of one list of actions.
 */
#include "screens/cosmetic/animation_event_listener.h"

#include "engine/data/strings.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(AnimationEventListener);

bool AnimationEventListener::OnCall(std::string_view name, std::string_view argument)
{
    const std::optional<int> index = ParseNumber<int>(argument);
    if (name != "ExecuteAction" || !index)
        return false;
    // An index past the end still counts as a handled call.
    ExecuteAction(*index);
    return true;
}

void AnimationEventListener::ExecuteAction(int i) const
{
    if (i >= 0 && i < std::ssize(Actions))
        Perform(Actions[i]);
}

} // namespace Brevanto::Sudoku::UI
