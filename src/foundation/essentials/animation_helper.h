// Plays one of an authored list of clips, by its position.

#pragma once

#include "engine/motion/clip_player.h"

#include <vector>

namespace Quorrel {

/// `<AnimationHelper AnimationClips="clips/screens#In clips/screens#Out"/>`. It plays through the `ClipPlayer` of its
/// object, and adds one when there is none.
class AnimationHelper final : public Component {
public:
    std::vector<Asset<Clip>> AnimationClips;
    /// The position of the current clip.
    int Index = 0;

    void Describe(Fields& fields) override;
    /// "PlayClip", with a position or without.
    bool OnCall(std::string_view name, std::string_view argument) override;

    void PlayClip(int index);
    /// Hands the current clip to the player as its default.
    void ChangeClip();
    void PlayClip();

    /// Seconds; 0 until the current clip was handed to the player.
    float GetCurrentClipLength() const;
    bool IsCurrentClipPlaying() const;

protected:
    void OnCreated() override;

private:
    const Clip* CurrentClip() const;
    ClipPlayer& Player();

    Ref<ClipPlayer> Animation_;
};

} // namespace Quorrel
