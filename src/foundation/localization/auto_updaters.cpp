/*
 * Writes localized text into the label of a component's own object, at the start and again
 * whenever the language changes. The shared base registers the update and runs it once; the
 * derived classes differ in how they build the text from their authored fields. Those with a key
 * choice leave the label untouched when platform keys are asked for and the running platform has
 * none.
 */
#include "foundation/localization/auto_updaters.h"

#include "engine/scene/scene_object.h"
#include "foundation/essentials/platform_utility.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"

namespace Quorrel::Localization {

REGISTER_COMPONENT(LocalizationAutoTextUpdater);
REGISTER_COMPONENT(LocalizationAutoUpdater);
REGISTER_COMPONENT(LocalizationCompositeAutoUpdater);
REGISTER_COMPONENT(LocalizationParamsAutoUpdater);

void LabelUpdater::OnStart()
{
    // The label is looked up at each update rather than kept from the first.
    const auto update = [this] { SetText(Object().Get<Label>()); };
    // Passing this component as the owner ends the callback with it, so the captured pointer is
    // not used after destruction.
    LocalizationManager::Instance()->RegisterCallback(*this, update);
    // Registering does not call back by itself, so the first text has to be set here.
    update();
}

std::optional<LocalizationKeyEnum> KeyChoice::PlatformKey() const
{
    using namespace Essentials;
    if (RunningPlatform == PlatformKind::Android)
        return AndroidKey;
    if (RunningPlatform == PlatformKind::iOS)
        return iOSKey;
    return std::nullopt;
}

void KeyChoice::Describe(Fields& fields)
{
    fields("_LocalizationKey", LocalizationKey)("_ToUpper", ToUpper);
    fields("_UniquePlatform", UniquePlatform)("_iOSKey", iOSKey)("_AndroidKey", AndroidKey);
}

void LocalizationAutoTextUpdater::SetText(const Ref<Label>& label) const
{
    if (!Key_.UniquePlatform)
        LocalizationTextExt::SetLocalizedText(label, Key_.LocalizationKey, Key_.ToUpper);
    else if (const auto key = Key_.PlatformKey())
        LocalizationTextExt::SetLocalizedText(label, *key);
}

void LocalizationAutoUpdater::SetText(const Ref<Label>& label) const
{
    if (!Key_.UniquePlatform)
        SetLocalizedText(label, Key_.LocalizationKey, FontKey_, {.ToUpper = Key_.ToUpper});
    else if (const auto key = Key_.PlatformKey())
        SetLocalizedText(label, *key, FontKey_);
}

void LocalizationCompositeAutoUpdater::SetText(const Ref<Label>& label) const
{
    TextArgs texts;
    // The texts keep the order of the key list. A key without a text still adds its "[KEY]"
    // placeholder, so the later ones do not shift.
    for (const LocalizationKeyEnum key : KeyList_)
        texts.emplace_back(LocalizationManager::Instance()->GetTextValue(key));
    SetLocalizedTextLiteral(label, FormatList(Format_, texts), FontKey_);
}

void LocalizationParamsAutoUpdater::Describe(Fields& fields)
{
    fields("_LocalizationKey", LocalizationKey_)("_Params", Params_)("_FontKey", FontKey_);
}

void LocalizationParamsAutoUpdater::SetText(const Ref<Label>& label) const
{
    SetLocalizedText(label, LocalizationKey_, FontKey_, {.Args = ToTextArgs(Params_)});
}

} // namespace Quorrel::Localization
