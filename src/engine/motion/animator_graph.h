// The authored states and transitions of an animator. The format is in docs/content.md.

#pragma once

#include "engine/motion/clip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

struct AnimatorGraph {
    struct State {
        std::string Name;
        Asset<Engine::Clip> Clip;
        /// Names of floats; empty for none.
        std::string Speed;
        std::string Blend;

        void Describe(Fields& fields) { fields("Name", Name)("Clip", Clip)("Speed", Speed)("Blend", Blend); }
    };

    struct Transition {
        std::vector<std::string> From;
        std::string To;
        /// A name that is none of the graph's bools is a trigger.
        std::vector<std::string> When;
        bool AtEnd = false;
        float Fade = 0;

        void Describe(Fields& fields) { fields("From", From)("To", To)("When", When)("AtEnd", AtEnd)("Fade", Fade); }
    };

    std::map<std::string, bool, std::less<>> Bools;
    std::map<std::string, float, std::less<>> Floats;
    std::vector<State> States;
    std::vector<Transition> Transitions;

    void Describe(Fields& fields);

    /// Null when there is none of that name.
    const State* FindState(std::string_view name) const;
    bool IsTrigger(std::string_view condition) const
    {
        return !condition.starts_with('!') && !Bools.contains(condition);
    }
};

} // namespace Engine
