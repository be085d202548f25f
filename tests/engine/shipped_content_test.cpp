// Reads every shipped file as far as the engine alone can: the components of higher layers are not linked here.

#include "engine/assets/blueprint.h"
#include "engine/assets/content_cache.h"
#include "engine/assets/substitution.h"
#include "engine/data/content.h"
#include "engine/motion/animator_graph.h"
#include "engine/render/material.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;

// Walks the shipped content folder and reads each XML file by the kind of its root element. Object
// trees are only turned into blueprints, while clips, animator graphs and materials are loaded in
// full; a kind not listed here is passed over without an error.
void LoadIfKnown(const std::string& path, std::string_view kind)
{
    if (kind == "Clip")
        LoadAsset<Clip>(path);
    else if (kind == "AnimatorGraph")
        LoadAsset<AnimatorGraph>(path);
    else if (kind == "Material")
        LoadAsset<Material>(path);
}

void Read(const std::string& path)
{
    const Markup file = ReadMarkup(path);
    if (file.Name == "object" || file.Name == "use" || file.Name == "template" || file.Name == "scene") {
        Blueprint{file};
        return;
    }
    LoadIfKnown(path, file.Name);
    for (const Markup& entry : SubstituteAsset(file).Parts) {
        // An entry can be addressed only by its name, as in "finishes#Thick", so nameless ones are
        // skipped.
        if (const Markup* name = entry.Attribute("name"))
            LoadIfKnown(path + "#" + name->Text, entry.Name);
    }
}

using ShippedContent = SceneTest;

TEST_F(ShippedContent, EveryFileParsesAndExpands)
{
    const fs::path folder = ShareFolder() / "content";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".xml") {
            // Assets are named relative to the folder and without extension: "content/a/b.xml" is
            // read as "a/b".
            EXPECT_NO_THROW(Read(file.lexically_relative(folder).replace_extension())) << file;
            ++files;
        }
    }
    // Without this an empty folder would pass.
    EXPECT_GT(files, 0);
}

} // namespace
