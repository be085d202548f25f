// The scrolling list of languages, and its rows.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brevanto::Sudoku::Legacy {

// The adapter, the rows and the selector share a model by pointer, so a change to Selected shows
// at the next bind without a new list.
struct LanguageItemModel {
    // The position in the list, counted from zero: the first language has 0, the second 1.
    int Index = 0;
    std::string LanguageName;
    std::string LanguageCode;
    bool Selected = false;
};

using LanguageItem = std::shared_ptr<LanguageItemModel>;
using LanguageCallback = std::function<void(const LanguageItem&)>;

class LanguageListItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The label takes whichever colour the background does not.
    void Initialize(LanguageItem model, Color selectedColor, Color unselectedColor, LanguageCallback onClick);
    void Call();

private:
    // Connected here and not at each bind. Call reads the current Model_ and OnClick_, so a row
    // bound anew needs no new connection.
    void OnStart() override { Button_->OnClick.Connect(*this, &LanguageListItem::Call); }

    Ref<Button> Button_;
    Ref<Label> LangLabel_;
    Ref<Image> BackImg_;
    LanguageItem Model_;
    // Empty until Initialize, and a press before then does nothing.
    LanguageCallback OnClick_;
};

/// A row in view, and the item that it stands for.
struct LanguageItemViewsHolder {
    // A reference, so the holder must not outlive the row. The adapter makes a holder for one bind
    // and then drops it.
    SceneObject& Root;
    int ItemIndex = 0;
    Ref<LanguageListItem> ListItem;

    // Must run before the holder is passed to UpdateViewsHolder, which dereferences ListItem.
    void CollectViews() { ListItem = Root.Get<LanguageListItem>(); }
};

class LanguageListAdapter final : public RecyclingList {
public:
    void Describe(Fields& fields) override;

    bool Initialized() const { return Initialized_; }
    void Initialize(std::vector<LanguageItem> newItems, LanguageCallback onClick);
    void NotifyListChangedExternally() { NotifyChanged(); }

private:
    static LanguageItemViewsHolder CreateViewsHolder(SceneObject& row, int itemIndex);
    void UpdateViewsHolder(const LanguageItemViewsHolder& holder) const;

    Color SelectedColor_;
    Color UnSelectedColor_;
    std::vector<LanguageItem> Data_;
    LanguageCallback OnItemClick_;
    bool Initialized_ = false;
};

} // namespace Brevanto::Sudoku::Legacy
