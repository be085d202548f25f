/*
 * Binds an element to its ids and gives it a look at two moments. When authored data is read, the
 * ids are resolved by name in the catalog and painted with the first theme. When the element is
 * enabled, the current theme is applied through `ThemeHelper`.
 */
#include "theming/theme_element.h"

#include "engine/assets/snapshot.h"
#include "theming/data/theme_catalog.h"
#include "theming/theme_helper.h"
#include "theming/theme_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brevanto::Themes {

REGISTER_COMPONENT(ThemeElement);

void Visit(Fields& fields, ThemeAppliedIDs& pair)
{
    if (!fields.IsAuthored()) {
        // Whatever `shared` points to after the call is copied back as a `ThemeAppliedIDs`, so
        // nothing of another type may be put there.
        std::shared_ptr<void> shared = std::make_shared<ThemeAppliedIDs>(pair);
        ShareWithCopy(fields, shared);
        pair = *std::static_pointer_cast<ThemeAppliedIDs>(shared);
        return;
    }
    std::string name;
    fields.Scalar(name);
    pair.Key = ThemeCatalog::Get().FindID(name);
    if (!pair.Key)
        fields.Fail(fmt::format("unknown element id \"{}\"", name));
    // Copies the list but not the properties, which stay shared with the id.
    pair.Value = pair.Key->Properties;
}

void ThemeElement::Describe(Fields& fields)
{
    fields("ID", ID)("IDs", IDs);
    // Painting follows the binding because it walks `IDs`.
    if (fields.IsAuthored())
        PaintOwnLook();
}

bool ThemeElement::HasStatefulID() const
{
    return std::ranges::any_of(IDs, [](const ThemeAppliedIDs& pair) { return pair.Key->IsStatefulID; });
}

void ThemeElement::PaintOwnLook()
{
    const ThemeCatalog& catalog = ThemeCatalog::Get();
    for (const auto& [id, properties] : IDs) {
        for (const auto& property : properties) {
            // Of a swap, the authored child is the template's own look.
            if (property->Cluster() != POSSIBLE_CLUSTERS::Template) {
                // Goes straight to the property and leaves `LastAppliedTheme` unset, so the pass
                // in `OnEnabled` is not skipped even if the first theme is current.
                ThemeHelper::ApplyPropertyToWorld(*this, property.get(), id->IsStatefulID, catalog.FirstThemeID(),
                                                  false, catalog.FirstState());
            }
        }
    }
}

void ThemeElement::OnEnabled()
{
    Sudoku::ThemeManager* manager = Sudoku::ThemeManager::Existing();
    if (const Theme* theme = manager ? manager->GetCurrentTheme() : nullptr)
        ThemeHelper::ApplyThemeToElement(*this, theme->ID);
}

} // namespace Brevanto::Themes
