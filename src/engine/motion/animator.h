// A state machine over clips, steered by named parameters. The format of its graph is in docs/content.md.

#pragma once

#include "engine/motion/animator_graph.h"
#include "engine/motion/clip_playback.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

inline namespace Engine {

/// Authored: `Graph`. It takes its transitions and poses its object in the late step, so a state that a parameter asks
/// for is current from the next frame on. Parameters keep their values while it is inactive; it begins again in its
/// first state when it is enabled. A parameter that the graph does not declare is kept, and steers nothing.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Jumps to the start of a state.
    void Play(std::string_view state);

    const std::string& StateName() const;
    /// Seconds at the state's present speed.
    float StateLength() const;

private:
    void OnEnabled() override;
    void OnLateFrame() override;

    float Speed() const;
    void Enter(const AnimatorGraph::State& state, float fade);
    void Pose(float seconds);
    bool Allows(const AnimatorGraph::Transition& transition) const;
    void Take(const AnimatorGraph::Transition& transition);

    Asset<AnimatorGraph> Graph_;
    const AnimatorGraph::State* State_ = nullptr;
    ClipPlayback Playback_;
    std::map<std::string, bool, std::less<>> Bools_;
    std::map<std::string, float, std::less<>> Floats_;
    std::map<std::string, bool, std::less<>> Triggers_;
    /// Off while it rests: nothing moves and no parameter has changed.
    bool Stirred_ = false;
};

} // namespace Engine
