// Plays clips by name on its object, one at a time.

#pragma once

#include "engine/motion/clip_playback.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <string_view>

inline namespace Engine {

/// Authored: `Clips`, `DefaultClip`, and `AutoPlay` to play the default clip whenever it is enabled. Playing poses the
/// object at once; a finished clip leaves its last pose.
class ClipPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces a clip of that name.
    void AddClip(Asset<Clip> clip, std::string name);
    /// Null when it holds none of that name.
    const Clip* FindClip(std::string_view name) const;
    int ClipCount() const;
    void SetDefaultClip(Asset<Clip> clip);

    /// From its start, also when it is already playing. Answers whether there is such a clip.
    bool Play();
    bool Play(std::string_view name);
    /// Plays the clip, blending out of the present pose over `seconds`.
    bool CrossFade(std::string_view name, float seconds = 0.1f);
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    bool Start(const Asset<Clip>& clip, float fade);

    std::map<std::string, Asset<Clip>, std::less<>> Clips_;
    Asset<Clip> DefaultClip_;
    bool AutoPlay_ = false;
    ClipPlayback Playback_;
};

} // namespace Engine
