/*
 * Turns content files into blueprints and blueprints into live objects. Plans loaded by path go
 * through LoadPlan, which keeps them in the content cache; Parse makes one outside it. ExpectScene
 * then keeps scenes and templates apart. Making an instance builds the whole tree before
 * activating it, while preloading builds the same tree and destroys it without activating it.
 */
#include "engine/assets/template.h"

#include "engine/assets/blueprint.h"
#include "engine/assets/content_cache.h"
#include "engine/assets/snapshot.h"
#include "engine/core/log.h"
#include "engine/data/content.h"

#include <fmt/format.h>

#include <stdexcept>

inline namespace Engine {

struct TemplateData {
    std::string Path;
    Blueprint Plan;
};

namespace {

std::shared_ptr<TemplateData> Plan(std::string_view path, const Markup& file)
{
    return std::make_shared<TemplateData>(TemplateData{std::string(path), Blueprint(file)});
}

// The file is read and planned before anything is inserted, so a failure leaves no entry and the
// next call tries again.
std::shared_ptr<TemplateData> LoadPlan(std::string_view path)
{
    auto& templates = ContentCache::Get().Templates;
    const auto found = templates.find(path);
    return found != templates.end() ? found->second
                                    : templates.emplace(path, Plan(path, ReadMarkup(path))).first->second;
}

// Runs after the cache lookup, so a file of the wrong kind stays cached and is refused again on
// each such request.
std::shared_ptr<TemplateData> ExpectScene(bool scene, std::shared_ptr<TemplateData> data)
{
    if (data->Plan.IsScene() != scene)
        throw ContentError(data->Path, 0, scene ? "expected a scene" : "expected a template, not a scene");
    return data;
}

void BuildAndDiscard(const Blueprint& plan)
{
    for (const Blueprint::Root& root : plan.Build(nullptr))
        root.Object->DestroyNow();
}

} // namespace

Template Template::Load(std::string_view path)
{
    Template loaded;
    loaded.Data_ = ExpectScene(false, LoadPlan(path));
    return loaded;
}

Template Template::TryLoad(std::string_view path)
{
    // A cached path needs no look at the disk. A file that exists but is faulty still throws from
    // Load; only a missing one answers none.
    return ContentCache::Get().Templates.contains(path) || MarkupExists(path) ? Load(path) : Template();
}

Template Template::FromResources(std::string_view name)
{
    return TryLoad(fmt::format("resources/{}", name));
}

Template Template::Parse(std::string_view text, std::string_view name)
{
    Template parsed;
    parsed.Data_ = ExpectScene(false, Plan(name, ParseMarkup(std::string(text), name)));
    return parsed;
}

const TemplateData& Template::Data() const
{
    if (!Data_)
        throw std::logic_error("an empty template was used");
    return *Data_;
}

const std::string& Template::Name() const
{
    return Data().Plan.RootName();
}

const std::string& Template::Path() const
{
    return Data().Path;
}

void Template::Preload() const
{
    BuildAndDiscard(Data().Plan);
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    const Blueprint::Root root = Data().Plan.Build(parent).front();
    // Comes last, because activation lets components run and they must find the tree complete and
    // bound.
    root.Object->SetActive(root.Active);
    return *root.Object;
}

// The typed Instantiate has already built the object when it finds the component missing, so the
// object is destroyed before the throw.
void Template::FailForMissing(SceneObject& root, const std::type_info& type) const
{
    root.DestroyNow();
    throw ContentError(Path(), 0, fmt::format("the root has no {}", ShortTypeName(type)));
}

void Visit(Fields& fields, Template& value)
{
    // A copy takes over the shared data without going through the path. A template made by Parse
    // depends on this, since its path need not name a file.
    if (std::shared_ptr<void> shared = value.Data_; ShareWithCopy(fields, shared)) {
        value.Data_ = std::static_pointer_cast<TemplateData>(shared);
        return;
    }
    std::string path = value ? value.Path() : "";
    fields.Scalar(path);
    if (fields.IsReading())
        value = path.empty() ? Template() : Template::Load(path);
}

void InstantiateScene(std::string_view path)
{
    // Build has finished with all the roots before the first is activated. Roots authored as
    // inactive are built too, but left out here.
    std::vector<SceneObject*> waking;
    for (const Blueprint::Root& root : ExpectScene(true, LoadPlan(path))->Plan.Build(nullptr)) {
        if (root.Active)
            waking.emplace_back(root.Object);
    }
    SceneObject::ActivateTogether(waking);
}

void PreloadScene(std::string_view path)
{
    BuildAndDiscard(ExpectScene(true, LoadPlan(path))->Plan);
}

} // namespace Engine
