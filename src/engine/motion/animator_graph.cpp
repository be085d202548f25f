/*
 * Reads an animator's states and transitions and rejects names that lead nowhere. The animator
 * relies on this: it takes the first state and follows a transition's target without checking
 * again.
 */
#include "engine/motion/animator_graph.h"

#include <fmt/format.h>

#include <algorithm>

inline namespace Engine {
namespace {

void CheckNames(const AnimatorGraph& graph, const Fields& fields)
{
    const auto expect = [&](bool known, std::string_view kind, std::string_view name) {
        if (!known)
            fields.Fail(fmt::format("unknown {} \"{}\"", kind, name));
    };
    for (const AnimatorGraph::State& state : graph.States) {
        for (const std::string& name : {state.Speed, state.Blend})
            expect(name.empty() || graph.Floats.contains(name), "float", name);
    }
    for (const AnimatorGraph::Transition& transition : graph.Transitions) {
        expect(graph.FindState(transition.To), "state", transition.To);
        for (const std::string& name : transition.From)
            expect(graph.FindState(name), "state", name);
        // A plain unknown name is accepted, because it is a trigger. With a bool "Open" declared,
        // "!Open" passes, while "!Jump" fails unless "Jump" is a bool too.
        for (const std::string& condition : transition.When)
            expect(!condition.starts_with('!') || graph.Bools.contains(condition.substr(1)), "bool", condition);
    }
}

} // namespace

void AnimatorGraph::Describe(Fields& fields)
{
    fields("Bools", Bools)("Floats", Floats)("States", States)("Transitions", Transitions);
    if (States.empty())
        fields.Fail("an animator needs a state");
    // Runs after all four lists are read, since it compares them with one another.
    CheckNames(*this, fields);
}

const AnimatorGraph::State* AnimatorGraph::FindState(std::string_view name) const
{
    // If two states share a name, the first is found.
    const auto found = std::ranges::find(States, name, &State::Name);
    return found == States.end() ? nullptr : &*found;
}

} // namespace Engine
