/*
 * Binds a list row to one saved scan and passes that scan's index to the callback of the pressed
 * button. OnCreated connects the buttons and Initialize supplies what they act on. Both presses go
 * through Press and share one flag, so either button blocks the other too.
 */
#include "legacy/rows/saved_scan_list_item.h"

#include "platform/locale.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(SavedScanListItem);

void SavedScanListItem::Describe(Fields& fields)
{
    fields("_Play", Play_)("_Delete", Delete_)("_Description", Description_);
}

void SavedScanListItem::OnCreated()
{
    Play_->OnClick.DisconnectAll();
    Play_->OnClick.Connect(*this, &SavedScanListItem::OnPlay);
    Delete_->OnClick.DisconnectAll();
    Delete_->OnClick.Connect(*this, &SavedScanListItem::OnDelete);
}

void SavedScanListItem::Initialize(int32_t scanIndex, Ticks dateTicks, Callback playCallback, Callback deleteCallback)
{
    ScanIndex_ = scanIndex;
    PlayCallback_ = std::move(playCallback);
    DeleteCallback_ = std::move(deleteCallback);
    Description_->SetText(Platform::CurrentCulture().FormatDate(dateTicks, "dd MMMM yyyy, HH:mm"));
    Object().SetActive(true);
}

// Taken by value, so the running callback survives if it binds this row anew through Initialize.
void SavedScanListItem::Press(Callback callback)
{
    if (std::exchange(Clicked_, true))
        return;
    if (callback)
        callback(ScanIndex_);
    // The callback may have hidden or destroyed the row.
    if (IsRunning())
        StartRoutine(ClickEnabler(1));
}

Routine SavedScanListItem::ClickEnabler(float delay)
{
    co_await Seconds{delay};
    Clicked_ = false;
}

} // namespace Brevanto::Sudoku::Legacy
