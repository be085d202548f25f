// The base of the screens' buttons: guarded clicks, and texts that follow the language.

#pragma once

#include "engine/ui/button.h"

#include <functional>

namespace Brevanto::Sudoku::UI {

class UIButton : public Component {
public:
    Ref<Engine::Button> Button;

    void Describe(Fields& fields) override { fields("Button", Button); }

    /// Adds a guarded listener, unless `callback` is empty. Either way the button follows the language from now on.
    void AddOnClickListener(std::function<void()> callback, bool clearEvents = false);

    /// Draws the texts again. A label that has no key is left alone.
    virtual void OnLanguageChanged() {}

private:
    bool FollowsLanguage_ = false;
};

} // namespace Brevanto::Sudoku::UI
