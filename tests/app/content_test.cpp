// The shipped content, against every component that the programs have.

#include "engine/assets/content_cache.h"
#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "support/scene_test.h"

namespace {

void CollectUsedTemplates(const Markup& element, std::set<std::string>& used)
{
    if (element.IsElement("use"))
        used.insert(element.Require("template"));
    for (const Markup& part : element.Parts)
        CollectUsedTemplates(part, used);
}

/// A used path may end in a parameter, which then stands for any name.
bool IsAmong(const std::string& path, const std::set<std::string>& used)
{
    return std::ranges::any_of(used, [&](const std::string& each) {
        const size_t parameter = each.find('$');
        return parameter == std::string::npos ? path == each : path.starts_with(each.substr(0, parameter));
    });
}

using ShippedContent = SceneTest;

TEST_F(ShippedContent, EveryTemplateAndSceneBinds)
{
    const std::filesystem::path folder = ContentPath("scenes").parent_path();
    std::set<std::string> scenes;
    std::set<std::string> templates;
    std::set<std::string> used;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".xml")
            continue;
        const std::string path = file.path().lexically_relative(folder).replace_extension();
        const Markup root = ReadMarkup(path);
        CollectUsedTemplates(root, used);
        if (root.Name == "scene")
            scenes.insert(path);
        else if (root.Name == "template" || root.Name == "object" || root.Name == "use")
            templates.insert(path);
    }
    ASSERT_TRUE(scenes.contains("scenes/GameScene") && templates.contains("screens/home"));

    for (const std::string& scene : scenes)
        EXPECT_NO_THROW(PreloadScene(scene)) << scene;
    // A part of other templates may need their parameters and objects, and is bound with them.
    std::erase_if(templates, [&](const std::string& path) { return IsAmong(path, used); });
    for (const std::string& path : templates)
        EXPECT_NO_THROW(Template::Load(path).Preload()) << path;
}

} // namespace
