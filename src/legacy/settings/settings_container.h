// The switches of the older settings panel.

#pragma once

#include "engine/render/label.h"
#include "legacy/widgets/horizontal_toggle.h"

#include <array>

namespace Brevanto::Sudoku::Legacy {

/// Each change is saved at once, and again when it is hidden; the changes are announced together then.
class SettingsContainer final : public Component {
public:
    static constexpr size_t SwitchCount = 12;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisabled() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override { SaveChanges(); }
    void OnLanguageChange();
    void SaveChanges() const;

    std::array<Ref<HorizontalToggle>, SwitchCount> Toggles_;
    Ref<Label> ErrorLimitDescLabel_;
    Ref<Label> LanguageValueLabel_;
    bool ChangesOccured_ = false;
};

} // namespace Brevanto::Sudoku::Legacy
