/*
 * Fills a recycling list with languages. The adapter keeps the shared models and one click
 * callback; for each row it is handed, it wraps row and index in a holder, finds the row's
 * LanguageListItem and binds that to the model at the index. A press passes the model itself to
 * the callback, so the receiver can change Selected and have the rows drawn again.
 */
#include "legacy/settings/language_list.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(LanguageListItem);
REGISTER_COMPONENT(LanguageListAdapter);

void LanguageListItem::Describe(Fields& fields)
{
    fields("_Button", Button_)("_LangLabel", LangLabel_)("_BackImg", BackImg_);
}

void LanguageListItem::Initialize(LanguageItem model, Color selectedColor, Color unselectedColor,
                                  LanguageCallback onClick)
{
    // The model must not be null, since the lines below read through it.
    Model_ = std::move(model);
    OnClick_ = std::move(onClick);
    Object().Name = Model_->LanguageCode;
    LangLabel_->SetText(Model_->LanguageName);
    BackImg_->SetColor(Model_->Selected ? selectedColor : unselectedColor);
    LangLabel_->SetColor(Model_->Selected ? unselectedColor : selectedColor);
}

void LanguageListItem::Call()
{
    // Copies, since the callback binds this row anew.
    if (const LanguageCallback onClick = OnClick_)
        onClick(LanguageItem(Model_));
}

void LanguageListAdapter::Describe(Fields& fields)
{
    RecyclingList::Describe(fields("_SelectedColor", SelectedColor_)("_UnSelectedColor", UnSelectedColor_));
}

void LanguageListAdapter::Initialize(std::vector<LanguageItem> newItems, LanguageCallback onClick)
{
    Initialized_ = true;
    // The callback and the data are stored before SetItems, because the binding function reads
    // both.
    OnItemClick_ = std::move(onClick);
    Data_ = std::move(newItems);
    SetItems(static_cast<int>(Data_.size()),
             [this](SceneObject& row, int index) { UpdateViewsHolder(CreateViewsHolder(row, index)); });
}

LanguageItemViewsHolder LanguageListAdapter::CreateViewsHolder(SceneObject& row, int itemIndex)
{
    LanguageItemViewsHolder holder{row, itemIndex};
    holder.CollectViews();
    return holder;
}

void LanguageListAdapter::UpdateViewsHolder(const LanguageItemViewsHolder& holder) const
{
    // An index outside Data_ makes at throw std::out_of_range.
    holder.ListItem->Initialize(Data_.at(holder.ItemIndex), SelectedColor_, UnSelectedColor_, OnItemClick_);
}

} // namespace Brevanto::Sudoku::Legacy
