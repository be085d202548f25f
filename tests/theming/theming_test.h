// The fixture of the theming tests: the shipped themes, with a manager.

#pragma once

#include "engine/assets/template.h"
#include "support/scene_test.h"
#include "theming/theme_manager.h"

// Gives a theming test the two themes to compare against and ways to build what it needs. No
// manager is started until the test calls StartManager, so saved data can be prepared first.
class ThemingTest : public SceneTest {
protected:
    static Brevanto::Sudoku::ThemeManager& StartManager()
    {
        auto& manager = Template::FromResources("ThemeManager").Instantiate<Brevanto::Sudoku::ThemeManager>();
        manager.Initialize();
        return manager;
    }

    static SceneObject& Build(std::string_view text) { return Template::Parse(text).Instantiate(); }

    const Asset<Theme> White = LoadAsset<Theme>("themes/white");
    const Asset<Theme> Dark = LoadAsset<Theme>("themes/dark");
};
