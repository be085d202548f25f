// Plays music and sound effects by their profiles, as far as the player's switches allow.

#pragma once

#include "engine/assets/asset.h"
#include "foundation/essentials/manager.h"
#include "foundation/essentials/udictionary.h"
#include "services/audio/audio_keys.h"
#include "services/audio/audio_profile.h"
#include "services/audio/audio_source_pool.h"

#include <functional>
#include <string>
#include <vector>

namespace Brevanto::Audio {

/// Requests made before `Initialize` are dropped.
class AudioManager final : public Manager<AudioManager> {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void PlaySFX(SFXKeysEnum key);
    void PlaySFX(const Asset<AudioProfile>& profile);
    void StopSFX(SFXKeysEnum key);

    /// Stops every other piece. The key is remembered even while music is switched off.
    void PlayMusic(MusicKeysEnum key);
    /// The piece keeps its place, and goes on from there when it is played again.
    void StopMusic(MusicKeysEnum key);
    void StopAllMusic();
    void PlayLastMusic();

private:
    template <typename Key, typename Value>
    using UDictionary = Quorrel::Essentials::UDictionary<Key, Value>;

    struct MusicSource {
        Ref<Platform::SoundSource> Source;
        Tween FadeOut;
    };

    /// Warns when there is none.
    template <typename Key>
    Asset<AudioProfile> FindProfile(Key key) const;

    bool CanPlaySFX() const;
    void ReturnToPool(Platform::SoundSource& source);
    Routine ReturnToPoolAfter(Platform::SoundSource& source, float seconds);

    Template AudioSourceTemplate_;
    int32_t SFXSourcePoolSize_ = 15;
    UDictionary<std::string, Asset<AudioProfile>> SFXProfiles_;
    /// Each of these gets a source of its own.
    UDictionary<std::string, Asset<AudioProfile>> MusicProfiles_;
    UDictionary<int32_t, Asset<AudioProfile>> MusicProfilesDict_;
    /// Every profile by its `ID`.
    UDictionary<int32_t, Asset<AudioProfile>> AudioProfilesDict_;

    AudioSourcePool Pool_;
    std::vector<Ref<Platform::SoundSource>> PlayingEffects_;
    UDictionary<MusicKeysEnum, MusicSource> MusicSources_;
    MusicKeysEnum LastMusicPlaying_ = MusicKeysEnum::None;
    bool IsInit_ = false;
};

} // namespace Brevanto::Audio
