// A list row for a saved entry: its date, and buttons to play and to delete it.

#pragma once

#include "engine/data/ticks.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"

#include <functional>

namespace Brevanto::Sudoku::Legacy {

/// After a press both buttons rest for a second.
class SavedScanListItem final : public Component {
public:
    using Callback = std::function<void(int32_t scanIndex)>;

    void Describe(Fields& fields) override;

    void Initialize(int32_t scanIndex, Ticks dateTicks, Callback playCallback, Callback deleteCallback);
    void OnPlay() { Press(PlayCallback_); }
    void OnDelete() { Press(DeleteCallback_); }

private:
    void OnCreated() override;
    void OnEnabled() override { Clicked_ = false; }
    void Press(Callback callback);
    Routine ClickEnabler(float delay);

    Ref<Button> Play_;
    Ref<Button> Delete_;
    Ref<Label> Description_;
    int32_t ScanIndex_ = 0;
    bool Clicked_ = false;
    Callback PlayCallback_;
    Callback DeleteCallback_;
};

} // namespace Brevanto::Sudoku::Legacy
