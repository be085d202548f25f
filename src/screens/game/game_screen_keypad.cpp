// The game screen's nine keys and four commands.

#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "screens/game/ui_game_screen.h"

namespace Brevanto::Sudoku::UI {

void UIGameScreen::LoadBottomContainerButtons(bool showOnlyFillNumbers)
{
    // Container 1 wins whenever it is active, so one of the two must be switched on before this is
    // called. The keys and commands are rebuilt only if the chosen layout is not the one
    // remembered, while the progress, the counts and the command states are brought up to date on
    // each call.
    const bool keysOnTop = BottomContainer1_->IsActiveSelf();
    SceneObject& layout = keysOnTop ? *BottomContainer1_ : *BottomContainer2_;
    // The commands are child 1 when the keys lie above them and child 0 when they lie below.
    layout.Child(keysOnTop ? 1 : 0).SetActive(!showOnlyFillNumbers);
    if (&layout != OldVisibleBottomContainer_.Get()) {
        // The keys count nothing during the tutorial, so they are built again after it.
        if (!showOnlyFillNumbers)
            OldVisibleBottomContainer_ = layout;
        LoadKeys(layout);
        LoadCommands(layout);
    }

    const SettingsData& settings = SudokuStore::Instance()->SettingsData();
    // `ExtraInfoToggle` rules both displays: with it off and `NumberCountToggle` on, the keys are
    // still told to show no count.
    const bool extraInfo = settings.ExtraInfoToggle && !showOnlyFillNumbers;
    for (const auto& key : FillStringButtons_) {
        key->HandleFill(extraInfo && settings.ProgressionBarToggle);
        key->HandleCount(extraInfo && settings.NumberCountToggle);
    }
    // Comes after the rebuild, so that new buttons also get the note mode and the hint count.
    UpdateCommands();
}

void UIGameScreen::LoadKeys(SceneObject& layout)
{
    const std::vector<FillStringButton*> keys = layout.GetAllInChildren<FillStringButton>();
    FillStringButtons_.assign(keys.begin(), keys.end());
    const DigitCounts counts = BoardManager::Instance().GetNumbersFill();
    // Keys and counts are paired by position, so the keys must stand in the scene in the order of
    // `GetNumbersFill()`.
    for (size_t index = 0; index < keys.size(); ++index) {
        FillStringButton& key = *keys[index];
        key.UpdateFillString(counts.at(index), true);
        // The value is copied when the handler is built. On a press the board is told first, and
        // then the marker moves to this key.
        const auto press = [this, value = key.Value()] {
            BoardManager::Instance().PressKey(value, true);
            SelectFillStringButton(value);
        };
        key.AddOnClickListener(WhileInPlay(press), true);
    }
    MarkQuickMarkKey();
}

void UIGameScreen::LoadCommands(SceneObject& layout)
{
    struct Command {
        LocalizationKeyEnum Label;
        void (UIGameScreen::*OnClick)();
    };
    // In the order of `CommandType`.
    static constexpr Command Commands[] = {
        {LocalizationKeyEnum::UNDO, &UIGameScreen::OnUndoButtonClick},
        {LocalizationKeyEnum::ERASE, &UIGameScreen::OnEraseButtonClick},
        {LocalizationKeyEnum::NOTES, &UIGameScreen::OnNotesButtonClick},
        {LocalizationKeyEnum::HINTS, &UIGameScreen::OnHintsButtonClick},
    };

    const std::vector<CommandButton*> buttons = layout.GetAllInChildren<CommandButton>();
    CommandButtons_.assign(buttons.begin(), buttons.end());
    for (CommandButton* button : buttons) {
        // The enum value is the index, unchecked, so a new `CommandType` needs its row in the
        // table at the same position.
        const Command& command = Commands[static_cast<size_t>(button->CommandType)];
        button->Initialize(command.Label);
        button->AddOnClickListener(WhileInPlay(std::bind_front(command.OnClick, this)), true);
    }
}

void UIGameScreen::UpdateCommands()
{
    for (const auto& button : CommandButtons_) {
        if (button->CommandType == CommandType::Notes)
            button->SetLabel(BoardManager::Instance().NoteMode());
        else if (button->CommandType == CommandType::Hints)
            button->SetHintCount(SudokuStore::Instance()->GlobalHints());
    }
}

void UIGameScreen::SelectFillStringButton(int value)
{
    // Unmarks each key with another value, which is why passing `NoKey` clears the markers.
    for (const auto& key : FillStringButtons_)
        key->HandleMarker(key->Value() == value);
}

// The board keeps its digit from game to game, and a hint changes it.
void UIGameScreen::MarkQuickMarkKey()
{
    SelectFillStringButton(BoardManager::Instance().QuickMarkValue());
}

void UIGameScreen::OnCellUpdate(const BoardCellUpdateEvent& event)
{
    // The tutorial only clears the marker, and leaves the fill amounts alone.
    if (IsTutorial())
        return SelectFillStringButton(NoKey);
    for (const auto& key : FillStringButtons_) {
        if (key->Value() != event.Value)
            continue;
        key->UpdateFillString(event.FillAmount, event.FullFill);
        // A completed digit can no longer be the quick mark, so the board forgets it and the
        // marker goes with it.
        if (key->Completed()) {
            BoardManager::Instance().ResetQuickMarkValue();
            SelectFillStringButton(NoKey);
        }
    }
}

void UIGameScreen::OnUndoButtonClick()
{
    BoardManager::Instance().Undo();
}

void UIGameScreen::OnEraseButtonClick()
{
    BoardManager::Instance().EraseCell();
}

void UIGameScreen::OnNotesButtonClick()
{
    BoardManager::Instance().SetNoteMode(!BoardManager::Instance().NoteMode());
    // Reads the mode back from the board, so it must follow the change.
    UpdateCommands();
}

void UIGameScreen::OnHintsButtonClick()
{
    SudokuStore& store = *SudokuStore::Instance();
    if (store.GlobalHints() <= 0)
        return store.ShowNoHintsPopup();
    // The hint is fetched even if the screen is gone when the callback runs; only the updates of
    // its buttons are skipped then.
    store.UseHint([self = Ref(*this)] {
        BoardManager::Instance().GetHint();
        if (!self)
            return;
        self->UpdateCommands();
        self->MarkQuickMarkKey();
    });
}

} // namespace Brevanto::Sudoku::UI
