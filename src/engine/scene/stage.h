// The owner of every scene object, and the keeper of their life cycle.

#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

inline namespace Engine {

class Stage final : public Service<Stage> {
public:
    Stage() = default;
    ~Stage() override;

    /// Adds the objects of content/scenes/`name`.xml beside those already there, then raises `OnSceneLoaded`.
    void LoadScene(const std::string& name);
    /// Loads in the next frame. Await the handle to know that it is done.
    RoutineHandle LoadSceneAsync(std::string name);
    /// Destroys the scene's objects at the end of the frame.
    void UnloadScene(const std::string& name);
    bool IsSceneLoaded(const std::string& name) const;

    Signal<const std::string&> OnSceneLoaded;

    const std::vector<SceneObject*>& Roots() const { return Roots_; }

    /// The active object at a path of names that starts at a root ("/A/B") or anywhere ("A/B").
    SceneObject* Find(std::string_view path) const;

    /// Every `T` on an active object, in tree order.
    template <typename T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (SceneObject* root : Roots_) {
            if (root->IsActiveSelf())
                root->Walk([&](SceneObject& object) { object.Collect(found); });
        }
        return found;
    }

    /// Counts everything that can change the picture. While it stands still there is nothing to draw.
    uint64_t Revision() const { return Revision_; }
    void MarkChanged() { ++Revision_; }

    /// Counts the changes that a layout may have to answer: sizes, activity, order, texts.
    uint64_t LayoutRevision() const { return LayoutRevision_; }
    void MarkLayoutChanged();

    // The frame loop's side.

    void RunFixedSteps();
    void RunFrameSteps();
    void RunLateSteps();
    /// Destroys what was marked and frees what was destroyed.
    void EndFrame();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifyLowMemory();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    std::string SceneForNewRoots() const;
    Routine LoadSceneRoutine(std::string name);
    void RunStarts();
    void RunSteps(bool Component::*has, void (Component::*step)());
    void Notify(const std::function<void(Component&)>& notice);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> Objects_;
    std::vector<SceneObject*> Roots_;
    std::vector<std::string> Scenes_;
    /// The scene that new roots join while one is loading.
    std::string Loading_;
    std::vector<Ref<Component>> Starting_;
    std::vector<Ref<Component>> Stepping_;
    std::vector<Ref<SceneObject>> Doomed_;
    std::vector<std::unique_ptr<SceneObject>> Dead_;
    uint64_t Revision_ = 1;
    uint64_t LayoutRevision_ = 1;
};

} // namespace Engine
