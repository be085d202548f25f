// Sound sources for effects, used again and again. A source is free while it is disabled.

#pragma once

#include "engine/assets/template.h"
#include "platform/sound_source.h"

#include <vector>

namespace Brevanto::Audio {

class AudioSourcePool {
public:
    /// A pool that is not initialised, and so has nothing to give.
    AudioSourcePool() = default;
    AudioSourcePool(Template objectTemplate, int initialSize, SceneObject& parent);

    /// The oldest free source, or a new one when all are busy.
    Platform::SoundSource* GetObject(bool enableObject);
    void ReturnObjectToPool(SceneObject& object);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

private:
    Platform::SoundSource& Grow();

    Template ObjectTemplate_;
    std::vector<Ref<Platform::SoundSource>> InstantiatedObjects_;
    Ref<SceneObject> Parent_;
};

} // namespace Brevanto::Audio
