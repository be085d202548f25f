// The popup in which a language is picked. The choice takes effect when it closes.

#pragma once

#include "legacy/settings/language_list.h"

namespace Brevanto::Sudoku::Legacy {

class LanguageSelector final : public Component {
public:
    void Describe(Fields& fields) override { fields("_LanguageListAdapter", LanguageListAdapter_); }
    bool OnCall(std::string_view name, std::string_view argument) override;

    void OnLanguageSelected(const LanguageItem& model);
    void Close();

private:
    void OnEnabled() override;
    Routine InitScroller();
    void ScrollToSelection();

    Ref<LanguageListAdapter> LanguageListAdapter_;
    /// Null until the list is built.
    LanguageItem SelectedLang_;
};

} // namespace Brevanto::Sudoku::Legacy
