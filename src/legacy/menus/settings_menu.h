// The older settings panel, with its three tabs.

#pragma once

#include "legacy/menus/menu_panel.h"
#include "legacy/widgets/tab_button.h"

#include <string>

namespace Brevanto::Sudoku::Legacy {

class SettingsMenu final : public MenuPanel {
public:
    /// The report on the device that ends the contact mail.
    static std::string SystemInfo();
    /// Percent-encodes the keys and the values of a link's query.
    static std::string SmartEscapeURL(std::string_view url);

    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;
    void Refresh(const IFluxEvent* event) override;

    void ContactUs();
    void RateUs() { Dispatch(ShowAppRaterEvent{}); }

private:
    void OnStart() override;

    Ref<TabButton> SettingsTabButton_;
    Ref<SceneObject> SettingsRoot_;
    Ref<SceneObject> HowToRoot_;
    Ref<SceneObject> AboutRoot_;
};

} // namespace Brevanto::Sudoku::Legacy
