// The list of languages. A tap changes the language at once.

#pragma once

#include "engine/assets/template.h"
#include "engine/ui/scroll_view.h"
#include "foundation/screens/ui_screen.h"
#include "screens/language/language_button.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

class UILanguageScreen final : public UIScreen {
public:
    Ref<UIHeader> Header;
    /// The parent of the entries.
    Ref<SceneObject> Container;
    Ref<ScrollView> LanguageScroll;
    Template LanguageButtonTemplate;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

    void OnLanguageButton(const std::string& code);

private:
    void OnSetup() override;
    void SetupStrings();
    void Select(std::string_view code);
    void ScrollToCurrentLanguage();

    std::vector<Ref<LanguageButton>> LanguageButtons_;
};

} // namespace Brevanto::Sudoku::UI
