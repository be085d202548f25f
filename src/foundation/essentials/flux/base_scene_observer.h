// Components that observe a store. Each registers and unregisters itself.

#pragma once

#include "engine/scene/component.h"
#include "foundation/essentials/flux/flux_interfaces.h"

namespace Quorrel::Essentials::Flux {

class BaseSceneObserver : public Component, public IObserver {};

class BaseObserver : public Component, public IObserver {};

} // namespace Quorrel::Essentials::Flux
