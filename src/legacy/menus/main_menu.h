// The older home panel. It is a screen, though no screen id names it.

#pragma once

#include "engine/render/label.h"
#include "foundation/screens/ui_screen.h"
#include "model/events/app_states.h"

#include <functional>

namespace Brevanto::Sudoku::Legacy {

class MainMenu final : public UI::UIScreen {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;
    void Refresh(const UI::IFluxEvent* event) override;

    void OnPush(const Data& data) override;
    void OnPop() override;
    void OnFocus(const UI::OtherScreen&) override {}
    void OnFocusLost(const UI::OtherScreen&) override {}

    /// Offers the game in progress that was saved last, if there is one.
    void ToggleContinue();
    void ContinueGame();
    void OpenRandomMenu();
    void OpenDailyMenu();
    void OpenCampaignMenu();

private:
    void OnSetup() override;
    void OfferContinue(const std::string& title, int32_t elapsedSeconds, std::function<void()> action);

    Ref<SceneObject> Root_;
    GameRenderState MenuType_ = GameRenderState::MainMenu;
    Ref<SceneObject> ContinueButton_;
    Ref<Label> CampaignLevelLabel_;
    Ref<Label> ContinueLabel_;
    Ref<Label> LevelLabel_;
    Ref<Engine::Animator> LevelAnimator_;
    std::function<void()> ContinueAction_;
};

} // namespace Brevanto::Sudoku::Legacy
