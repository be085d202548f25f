// The popup in which a palette is picked.

#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/toggle.h"
#include "legacy/board/sudoku_theme.h"

#include <vector>

namespace Brevanto::Sudoku::Legacy {

struct ThemeSelectorToggle {
    Asset<SudokuTheme> Theme;
    Ref<Engine::Toggle> Toggle;

    void Describe(Fields& fields) { fields("Theme", Theme)("Toggle", Toggle); }
};

class ThemeSelectorView final : public Component {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    void Open();
    /// Saves and selects the choice. The board and the keys take it when they next recolour.
    void Close();
    void OnAnimationStart();
    void OnAnimationEnd() {}

private:
    static constexpr std::string_view MenuActive = "PopupActive";

    void OnCreated() override;

    Asset<ThemeDatabase> Database_;
    std::vector<ThemeSelectorToggle> SelectorList_;
    Ref<Animator> Animator_;
    int32_t ThemeID_ = 0;
};

} // namespace Brevanto::Sudoku::Legacy
