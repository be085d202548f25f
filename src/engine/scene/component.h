// The base of everything that gives a scene object its looks and its behaviour.

#pragma once

#include "engine/core/ref.h"
#include "engine/data/fields.h"
#include "engine/routines/routine.h"

#include <memory>
#include <string_view>
#include <typeinfo>

inline namespace Engine {

class Placement;
class SceneObject;

/// The life of a component: `Describe` binds its authored fields; `OnCreated` and `OnEnabled` run when its object is
/// first active, which is inside the call that made it unless it was made inactive; `OnStart` runs once, before its
/// first frame step; then the frame steps; `OnDisabled`; `OnDestroyed`. An exception from any of them is logged as a
/// fault and goes no further.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *Object_; }
    Placement& Place() const;

    bool IsEnabled() const { return Enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return Running_; }

    /// Runs the routine's first step now. It stops when this component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The fields that a template sets and that a copy of a live object carries. Call the base's first.
    virtual void Describe(Fields&) {}

    /// Performs an action that content names (a clip's event, a call wired in a template). Answers whether it knows it.
    virtual bool OnCall(std::string_view /*name*/, std::string_view /*argument*/) { return false; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. References to it are still live here, and empty right after.
    virtual void OnDestroyed() {}

    /// The object's rectangle changed size. Also runs right after an `OnEnabled` that is the first or follows a change.
    virtual void OnResized() {}

    /// Going to the background tells every component of the focus loss, then of the pause.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}

private:
    friend class SceneObject;
    friend class Stage;

    // The frame steps are private so that no override calls them: reaching one of these bodies tells the stage that
    // the component has no such step, and it is left out from then on.
    virtual void OnFixedStep() { HasFixedStep_ = false; }
    virtual void OnFrame() { HasFrameStep_ = false; }
    virtual void OnLateFrame() { HasLateStep_ = false; }

    /// Brings the life cycle in step with the switches.
    void Update();
    void End();

    SceneObject* Object_ = nullptr;
    bool Enabled_ = true;
    bool Created_ = false;
    bool Running_ = false;
    bool Started_ = false;
    bool Sized_ = false;
    bool Ended_ = false;
    bool HasRoutines_ = false;
    bool HasFixedStep_ = true;
    bool HasFrameStep_ = true;
    bool HasLateStep_ = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory);

/// Null for a name or a type that was not registered.
std::unique_ptr<Component> MakeComponent(std::string_view name);
std::unique_ptr<Component> MakeComponent(const std::type_info& type);

} // namespace Engine

/// Lets templates name a component. Goes in its source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool Type##IsRegistered = ::Engine::RegisterComponent(                               \
        #Type, typeid(Type), []() -> std::unique_ptr<::Engine::Component> { return std::make_unique<Type>(); })
