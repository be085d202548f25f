/*
 * Fills the scroll view with one entry per station and ties each entry to its index in the
 * database. An entry asks for its logo through a routine that starts when it is enabled, and drops
 * the logo when it is disabled. `Initialize` supplies the database that this routine waits for.
 */
#include "services/radio/radio_scroller.h"

#include <algorithm>

namespace Quorrel::Tavlo {

REGISTER_COMPONENT(RadioScroller);
REGISTER_COMPONENT(RadioScrollerItem);

void RadioScrollerItem::Describe(Fields& fields)
{
    fields("_Button", Button_)("_LogoImg", LogoImg_)("_RadioName", RadioName_);
}

void RadioScrollerItem::Initialize(int32_t index, RadioDatabase& radioDB, StationCallback onClick)
{
    RadioDB_ = radioDB;
    Index_ = index;
    Button_->OnClick.DisconnectAll();
    if (onClick)
        Button_->OnClick.Connect(*this, std::bind_front(std::move(onClick), index));
    RadioName_->SetText(radioDB[index].name);
}

Routine RadioScrollerItem::RequestLogo()
{
    // The entry may be enabled before `Initialize` has run.
    co_await Until([this] { return static_cast<bool>(RadioDB_); });
    // The logo arrives in a later frame, when the entry may be gone or no longer running.
    const auto show = [self = Ref(*this)](const Sprite& image) {
        if (self && self->IsRunning())
            self->OnImageLoaded(image);
    };
    RadioDB_->LoadImage(Index_, show, false);
}

void RadioScrollerItem::OnImageLoaded(const Sprite& image)
{
    LogoImg_->SetSprite(image);
    // With no sprite it would draw a plain rectangle.
    LogoImg_->SetEnabled(static_cast<bool>(image));
}

void RadioScrollerItem::OnDisabled()
{
    StopAllRoutines();
    if (LogoImg_)
        OnImageLoaded({});
}

void RadioScroller::Initialize(RadioDatabase& radioDB, const Template& itemTemplate,
                               const StationCallback& onClickCallback)
{
    for (int32_t index = 0; index < std::min(radioDB.Length(), MostEntries); ++index)
        itemTemplate.Instantiate<RadioScrollerItem>(Content()).Initialize(index, radioDB, onClickCallback);
    Initialized_ = true;
}

} // namespace Quorrel::Tavlo
