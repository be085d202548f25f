/*
 * Keeps a tab's content and height in step with its toggle: SetActive only switches the toggle,
 * and the toggle's change signal does the rest. OnCreated and SetActive both run Init if it is
 * still due, so either may come first.
 */
#include "legacy/widgets/tab_button.h"

#include "engine/scene/stage.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(TabButton);

namespace {

constexpr float SelectedTabHeight = 140;
constexpr float TabHeight = 120;

} // namespace

void TabButton::OnCreated()
{
    if (!Button_)
        Init();
}

void TabButton::Init()
{
    Button_ = Object().Get<Toggle>();
    Button_->OnValueChanged.DisconnectAll();
    Button_->OnValueChanged.Connect(*this, &TabButton::OnToggleChanged);
    LayoutElement_ = Object().Get<LayoutItem>();
}

void TabButton::SetActive(bool isActive)
{
    if (!Button_)
        Init();
    Button_->SetOn(isActive);
}

void TabButton::OnToggleChanged(bool isActive)
{
    // The qualifier is needed because the member SetActive hides the engine's function of that
    // name.
    Engine::SetActive(ContentRoot_, isActive);
    LayoutElement_->MinSize.y = isActive ? SelectedTabHeight : TabHeight;
    Stage::Current().MarkLayoutChanged();
}

} // namespace Brevanto::Sudoku::Legacy
