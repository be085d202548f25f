// The list of stations. Its templates are radio/station_list and radio/station.

#pragma once

#include "engine/assets/template.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "services/radio/radio_database.h"

#include <functional>

namespace Quorrel::Tavlo {

/// Gets the station's index. It may be empty.
using StationCallback = std::function<void(int32_t)>;

/// Asks for its logo each time that it becomes active, and lets go of it in between.
class RadioScrollerItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces every click listener of the button.
    void Initialize(int32_t index, RadioDatabase& radioDB, StationCallback onClick);
    void OnImageLoaded(const Sprite& image);

private:
    void OnEnabled() override { StartRoutine(RequestLogo()); }
    void OnDisabled() override;

    Routine RequestLogo();

    Ref<Button> Button_;
    Ref<Image> LogoImg_;
    Ref<Label> RadioName_;
    Ref<RadioDatabase> RadioDB_;
    int32_t Index_ = 0;
};

class RadioScroller final : public ScrollView {
public:
    /// Stations beyond this many are not listed.
    static constexpr int32_t MostEntries = 32'767;

    /// Adds an entry for each station of a database that is ready.
    void Initialize(RadioDatabase& radioDB, const Template& itemTemplate, const StationCallback& onClickCallback);
    bool Initialized() const { return Initialized_; }

private:
    bool Initialized_ = false;
};

} // namespace Quorrel::Tavlo
