/*
 * Loads and unloads scenes, and carries components through their start, their steps and their end.
 * Each kind of step first calls `RunStarts`, which takes components from `Starting_`, lists them
 * in `Stepping_` and calls their `OnStart`; only then are the running ones with the matching flag
 * stepped. Destruction is put off: objects wait in `Doomed_` until `EndFrame` destroys them and
 * frees what lies in `Dead_`. `EndFrame` therefore has to come after the steps of a frame, since
 * code in those steps may still hold plain pointers.
 */
#include "engine/scene/stage.h"

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/routines/scheduler.h"

inline namespace Engine {

Stage::~Stage() = default;

void Stage::LoadScene(const std::string& name)
{
    // The outer name is kept, so that a load started within another load, or one that throws,
    // leaves `Loading_` as it was.
    const std::string outer = std::exchange(Loading_, name);
    try {
        InstantiateScene("scenes/" + name);
    } catch (...) {
        Loading_ = outer;
        throw;
    }
    Loading_ = outer;
    Scenes_.push_back(name);
    OnSceneLoaded.Raise(name);
}

RoutineHandle Stage::LoadSceneAsync(std::string name)
{
    return RunRoutine(LoadSceneRoutine(std::move(name)));
}

// The name is taken by value because it must live in the routine's frame until the next frame,
// when the caller's string may be gone.
Routine Stage::LoadSceneRoutine(std::string name)
{
    co_await NextFrame{};
    LoadScene(name);
}

void Stage::UnloadScene(const std::string& name)
{
    // A scene loaded twice is listed twice; one unload drops both entries and marks the roots of
    // both.
    std::erase(Scenes_, name);
    for (SceneObject* root : Roots_) {
        if (root->Scene_ == name)
            root->Destroy();
    }
}

bool Stage::IsSceneLoaded(const std::string& name) const
{
    return std::ranges::find(Scenes_, name) != Scenes_.end();
}

std::string Stage::SceneForNewRoots() const
{
    // While a scene loads, its name wins. Otherwise the first loaded scene is taken, and with none
    // loaded the result is empty.
    return Loading_.empty() && !Scenes_.empty() ? Scenes_.front() : Loading_;
}

SceneObject* Stage::Find(std::string_view path) const
{
    const bool fromRoot = path.starts_with('/');
    // The leading slash makes names match whole: "A/B" becomes "/A/B", which fits "/Root/A/B" but
    // not "/Root/XA/B".
    const std::string ending = fromRoot ? std::string(path) : "/" + std::string(path);
    SceneObject* found = nullptr;
    const auto test = [&](SceneObject& object) {
        // Comparing the last name first spares building the full path for nearly every object.
        // After a match the walk goes on, but the first match stays.
        if (found || !ending.ends_with(object.Name))
            return;
        const std::string whole = "/" + object.Path();
        if (fromRoot ? whole == ending : whole.ends_with(ending))
            found = &object;
    };
    for (SceneObject* root : Roots_) {
        if (root->IsActiveSelf())
            root->Walk(test);
    }
    return found;
}

void Stage::MarkLayoutChanged()
{
    ++LayoutRevision_;
    MarkChanged();
}

void Stage::RunStarts()
{
    // By index, because a start step may enable more components, which then start in this same pass.
    for (size_t index = 0; index < Starting_.size(); ++index) {
        // The pointer is copied out because `OnStart` may make `Starting_` grow and move its
        // elements.
        Component* component = Starting_[index].Get();
        // The exchange comes last, so a component that is not running is not counted as started.
        // One listed twice starts once.
        if (!component || !component->Running_ || std::exchange(component->Started_, true))
            continue;
        Stepping_.emplace_back(component);
        RunGuarded([component] { component->OnStart(); });
    }
    Starting_.clear();
}

void Stage::RunSteps(bool Component::*has, void (Component::*step)())
{
    RunStarts();
    for (const Ref<Component>& reference : Stepping_) {
        Component* component = reference.Get();
        // Checked just before the step, since an earlier component's step may have stopped or
        // destroyed this one.
        if (component && component->Running_ && component->*has)
            RunGuarded([component, &step] { (component->*step)(); });
    }
}

void Stage::RunFixedSteps()
{
    RunSteps(&Component::HasFixedStep_, &Component::OnFixedStep);
}
void Stage::RunFrameSteps()
{
    RunSteps(&Component::HasFrameStep_, &Component::OnFrame);
}
void Stage::RunLateSteps()
{
    RunSteps(&Component::HasLateStep_, &Component::OnLateFrame);
}

void Stage::EndFrame()
{
    // By index, because destroying one object may mark others, which then go in this same loop.
    for (size_t index = 0; index < Doomed_.size(); ++index) {
        if (SceneObject* object = Doomed_[index].Get())
            object->DestroyNow();
    }
    Doomed_.clear();
    std::erase_if(Stepping_, [](const Ref<Component>& component) {
        return !component || !(component->HasFixedStep_ || component->HasFrameStep_ || component->HasLateStep_);
    });
    // Routines of the dead go first: their frames may hold things that point at the objects.
    if (!Dead_.empty())
        Scheduler::Current().DropOrphans();
    // The list is moved out first, so that a destructor that reaches `Dead_` does not disturb the
    // list being cleared.
    std::exchange(Dead_, {}).clear();
}

void Stage::Notify(const std::function<void(Component&)>& notice)
{
    for (Component* component : FindAll<Component>()) {
        if (component->Running_)
            RunGuarded([&] { notice(*component); });
    }
}

void Stage::NotifyFocus(bool focused)
{
    Notify([focused](Component& component) { component.OnFocusChanged(focused); });
}
void Stage::NotifyPause(bool paused)
{
    Notify([paused](Component& component) { component.OnPauseChanged(paused); });
}
void Stage::NotifyQuit()
{
    Notify(&Component::OnQuit);
}
void Stage::NotifyLowMemory()
{
    Notify(&Component::OnLowMemory);
}

void Stage::DestroyAll()
{
    // Newest first, so that an object outlives those that were made to depend on it.
    while (!Roots_.empty())
        Roots_.back()->DestroyNow();
    EndFrame();
}

} // namespace Engine
