// Lending and taking back of sound sources.

#include "services/audio/audio_source_pool.h"

#include <algorithm>

namespace Brevanto::Audio {

using Platform::SoundSource;

AudioSourcePool::AudioSourcePool(Template objectTemplate, int initialSize, SceneObject& parent)
    : ObjectTemplate_(std::move(objectTemplate)), Parent_(parent)
{
    for (int count = 0; count < initialSize; ++count)
        Grow();
}

// The list is in creation order, since Grow appends, so the search prefers the earliest source
// that is disabled. Being lent is nothing more than being enabled: a source taken with
// `enableObject` false stays free, and the next call can return the same one.
SoundSource* AudioSourcePool::GetObject(bool enableObject)
{
    if (!Parent_)
        return nullptr;
    const auto free =
        std::ranges::find_if(InstantiatedObjects_, [](const auto& source) { return !source->IsEnabled(); });
    SoundSource& source = free == InstantiatedObjects_.end() ? Grow() : **free;
    source.SetEnabled(enableObject);
    return &source;
}

void AudioSourcePool::ReturnObjectToPool(SceneObject& object)
{
    if (SoundSource* source = object.Get<SoundSource>())
        source->SetEnabled(false);
}

void AudioSourcePool::ReturnAllObjectsToPool()
{
    for (const auto& source : InstantiatedObjects_)
        source->SetEnabled(false);
}

void AudioSourcePool::DestroyAllObjects()
{
    for (const auto& source : InstantiatedObjects_)
        source->Object().Destroy();
    // The destroyed sources must leave the list, or the next GetObject would look through them.
    // The pool itself stays usable and grows again on demand.
    InstantiatedObjects_.clear();
}

// The new source is disabled before it is listed, so it counts as free until GetObject enables it.
SoundSource& AudioSourcePool::Grow()
{
    SoundSource& source = ObjectTemplate_.Instantiate<SoundSource>(Parent_.Get());
    source.SetEnabled(false);
    InstantiatedObjects_.emplace_back(source);
    return source;
}

} // namespace Brevanto::Audio
