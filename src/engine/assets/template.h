// Templates: authored trees of scene objects. The format is in docs/content.md.

#pragma once

#include "engine/scene/scene_object.h"

#include <memory>
#include <string>
#include <string_view>

inline namespace Engine {

struct TemplateData;

/// A loaded template, or none. Copies share it.
class Template {
public:
    Template() = default;

    /// `path` is a content file without its ".xml". Each is read once in a run. Throws `ContentError`.
    static Template Load(std::string_view path);
    /// None when there is no such file.
    static Template TryLoad(std::string_view path);
    /// A template of the built-in resources (content/resources/); none when there is no such file.
    static Template FromResources(std::string_view name);
    /// Reads a template from text; `name` stands for the file in errors.
    static Template Parse(std::string_view text, std::string_view name = "<text>");

    explicit operator bool() const { return Data_ != nullptr; }
    bool operator==(const Template&) const = default;

    /// The name of its root object.
    const std::string& Name() const;
    const std::string& Path() const;

    /// Binds a throw-away copy whose components never wake. That reads every asset that the template names, so that
    /// its first instance is as quick as the later ones, and throws the `ContentError` that an instance would.
    void Preload() const;

    /// Builds the tree as the last child of `parent`, binds every field, and only then lets the components know that
    /// they exist. On a `ContentError` nothing is left behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// Answers the root's `T`. Throws `ContentError` when it has none.
    template <typename T>
    T& Instantiate(SceneObject* parent = nullptr) const
    {
        SceneObject& root = Instantiate(parent);
        if (T* component = root.Get<T>())
            return *component;
        FailForMissing(root, typeid(T));
    }

private:
    friend void Visit(Fields& fields, Template& value);

    const TemplateData& Data() const;
    [[noreturn]] void FailForMissing(SceneObject& root, const std::type_info& type) const;

    std::shared_ptr<TemplateData> Data_;
};

/// Authored as a path, or "" for none.
void Visit(Fields& fields, Template& value);

/// Copies a live object and its descendants through their `Describe`. References into the copied tree follow it.
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent);

/// Makes the root objects of a scene file. `Stage::LoadScene` is the way to load one.
void InstantiateScene(std::string_view path);
/// As `Template::Preload`, for a scene file.
void PreloadScene(std::string_view path);

} // namespace Engine
