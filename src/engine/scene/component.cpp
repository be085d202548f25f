/*
 * Makes components by name or by type, and keeps the life cycle of each in step with its enabled
 * flag and its object's activity. `Update` compares the wanted state with the stored flags and
 * runs the callbacks that are due. A callback may switch things again and so re-enter `Update`,
 * which is why each flag is set before its callback runs.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/stage.h"

#include <typeindex>
#include <unordered_map>

inline namespace Engine {

namespace {

/// Filled before `main` and only read from then on.
struct Registry {
    std::unordered_map<std::string_view, ComponentFactory> ByName;
    std::unordered_map<std::type_index, ComponentFactory> ByType;
};

// Made on first use, because registrations run from static initialisers in several source files,
// whose order is not fixed.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template <typename Map, typename Key>
std::unique_ptr<Component> MakeFrom(const Map& factories, const Key& key)
{
    const auto found = factories.find(key);
    return found == factories.end() ? nullptr : found->second();
}

} // namespace

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory)
{
    if (!TheRegistry().ByName.emplace(name, factory).second)
        throw std::logic_error("Two components are registered as " + std::string(name));
    TheRegistry().ByType.emplace(type, factory);
    return true;
}

std::unique_ptr<Component> MakeComponent(std::string_view name)
{
    return MakeFrom(TheRegistry().ByName, name);
}

std::unique_ptr<Component> MakeComponent(const std::type_info& type)
{
    return MakeFrom(TheRegistry().ByType, std::type_index(type));
}

Placement& Component::Place() const
{
    return Object_->Place();
}

void Component::SetEnabled(bool enabled)
{
    if (Enabled_ == enabled)
        return;
    Enabled_ = enabled;
    if (Object_)
        Update();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!Object_->IsActiveInHierarchy()) {
        LogWarning("A routine cannot start on the inactive object " + Object_->Path());
        return {};
    }
    // Set before the start, because the first step runs inside it and may deactivate the object,
    // and `StopAllRoutines` skips the scheduler without this flag.
    HasRoutines_ = true;
    return Scheduler::Current().Start(std::move(routine), {}, this);
}

void Component::StopAllRoutines()
{
    if (std::exchange(HasRoutines_, false))
        Scheduler::Current().KillHosted(*this);
}

void Component::Update()
{
    if (!Created_ && Object_->IsActiveInHierarchy()) {
        Created_ = true;
        RunGuarded([this] { OnCreated(); });
    }
    // Asked afresh, since `OnCreated` may have deactivated the object. Merely disabling the
    // component leaves its routines running.
    if (!Object_->IsActiveInHierarchy())
        StopAllRoutines();

    const bool running = Enabled_ && Object_->IsActiveInHierarchy();
    if (running == Running_)
        return;
    Running_ = running;
    Stage& stage = Stage::Current();
    stage.MarkLayoutChanged();
    if (!running) {
        RunGuarded([this] { OnDisabled(); });
        return;
    }

    if (!Started_)
        stage.Starting_.emplace_back(this);
    RunGuarded([this] { OnEnabled(); });
    // `OnEnabled` may have switched the component off again, or caused a resize that
    // `NotifyResized` already reported and recorded in `Sized_`.
    if (Running_ && !std::exchange(Sized_, true))
        RunGuarded([this] { OnResized(); });
}

void Component::End()
{
    if (std::exchange(Ended_, true))
        return;
    if (Created_)
        RunGuarded([this] { OnDestroyed(); });
}

} // namespace Engine
