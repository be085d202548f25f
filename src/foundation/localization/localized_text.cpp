/*
 * Puts localized or literal text on labels. Text passes through the same steps in order: lookup,
 * filling in arguments, turning typed line breaks into real ones, and upper-casing, with some
 * entry points leaving out the later steps. The rich functions then also set the reading
 * direction, the font and, if the style has one, the material for canvas or world. The plain
 * functions change nothing but the text. An empty label reference is ignored throughout.
 */
#include "foundation/localization/localized_text.h"

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "foundation/essentials/utilities/text.h"
#include "foundation/localization/localization_manager.h"
#include "platform/locale.h"

namespace Quorrel::Localization {

namespace {

constexpr const char* NoTranslation = "[No Translation Assigned]";

using MaterialChoice = Asset<Material> FontAsset::*;

LocalizationManager& Language()
{
    return *LocalizationManager::Instance();
}

std::string Formatted(std::string_view text, const TextArgs& args)
{
    // Without arguments the text skips formatting, so braces in it stay as typed.
    return args.empty() ? std::string(text) : FormatList(text, args);
}

/// Comes before upper-casing, which would spoil the "n" of a line break as typed.
std::string FormattedLines(std::string_view text, const TextArgs& args)
{
    return ReplaceAll(Formatted(text, args), "\\n", "\n");
}

std::string KeyedText(std::string_view text, bool toUpper, const TextArgs& args)
{
    const std::string formatted = FormattedLines(text, args);
    // The arguments are already in place, so they are upper-cased too. The rules are those of the
    // language shown, since case mapping differs between languages: Turkish turns "i" into "İ".
    return toUpper ? Language().GetCulture().ToUpper(formatted) : formatted;
}

std::string LiteralText(std::string_view text, bool toUpper, const TextArgs& args)
{
    const std::string formatted = FormattedLines(text, args);
    // A literal need not be in the language shown, so the platform's current culture decides here
    // instead of the manager's.
    return toUpper ? Platform::CurrentCulture().ToUpper(formatted) : formatted;
}

std::string TextOfNamedKey(std::string_view key)
{
    if (key.empty()) {
        LogWarning("[GetLocalizationText] key is empty.");
        return {};
    }
    const std::string text = Language().GetTextValue(key);
    // The manager answers a missing text with "[key]" but an empty one as it is; the latter is
    // replaced here by the bare key.
    return text.empty() ? std::string(key) : text;
}

void Write(TextGraphic& label, std::string text)
{
    // The direction is set on every write, because a label may have shown a language that runs the
    // other way.
    label.SetRightToLeft(Language().IsLanguageRTL());
    label.SetText(std::move(text));
}

/// With no style the label keeps the font that it has.
void Wear(TextGraphic& label, const FontAsset* style, MaterialChoice material)
{
    if (!style) {
        LogError("Font data not initialized!");
        return;
    }
    label.SetFont(style->Font);
    // The caller picks the canvas or the world material through the member pointer; a style
    // without that one leaves the label's material alone.
    if (style->*material)
        label.SetMaterial(style->*material);
}

const FontAsset* StyleOrNormal(const Asset<FontData>& fonts, FontKeyEnum fontID)
{
    if (!fonts)
        return nullptr;
    const FontAsset* style = fonts->Fonts.Find(fontID);
    // Null is still possible when the set lacks the normal style as well, and the caller then
    // keeps the label's font.
    return style ? style : fonts->Fonts.Find(FontKeyEnum::NORMAL);
}

const FontAsset* CurrentStyle(FontKeyEnum fontID)
{
    // The style outlives the temporary handle because the manager keeps the current font set until
    // the language changes.
    return StyleOrNormal(Language().CurrentFontData(), fontID);
}

const FontAsset* ExactCurrentStyle(FontKeyEnum fontID)
{
    const Asset<FontData> fonts = Language().CurrentFontData();
    // Unlike the lookup above, a style missing from a loaded set throws here instead of falling
    // back to the normal one. Null means only that no set is loaded.
    return fonts ? &fonts->Fonts.At(fontID) : nullptr;
}

} // namespace

TextArgs ToTextArgs(const std::vector<std::string>& texts)
{
    return TextArgs(texts.begin(), texts.end());
}

inline namespace LocalizationRichTextExt {

void SetLocalizedText(const Ref<Label>& label, LocalizationKeyEnum key, FontKeyEnum fontID, const TextOptions& options)
{
    if (!label)
        return;
    // An unassigned key shows a visible placeholder and leaves direction and font as they were.
    if (key == LocalizationKeyEnum::None)
        return label->SetText(NoTranslation);

    const std::string text = KeyedText(Language().GetTextValue(key), options.ToUpper, options.Args);
    // Capitalizing works on the finished text, so words that came in through arguments are
    // capitalized too.
    Write(*label, options.Capitalized ? Brevanto::Utilities::CapitalizeWordsInString(text) : text);
    Wear(*label, CurrentStyle(fontID), &FontAsset::CanvasMaterial);
}

void SetLocalizedText(const Ref<WorldLabel>& label, LocalizationKeyEnum key, FontKeyEnum fontID, const TextArgs& args)
{
    if (!label)
        return;
    if (key == LocalizationKeyEnum::None)
        return label->SetText(NoTranslation);

    Write(*label, Formatted(Language().GetTextValue(key), args));
    // World labels take the world material of the same style that a canvas label would use.
    Wear(*label, CurrentStyle(fontID), &FontAsset::WorldMaterial);
}

void SetLocalizedTextLiteral(const Ref<Label>& label, std::string_view text, FontKeyEnum fontID,
                             const LiteralOptions& options)
{
    if (!label)
        return;
    Write(*label, LiteralText(text, options.ToUpper, options.Args));
    Wear(*label, CurrentStyle(fontID), &FontAsset::CanvasMaterial);
}

void SetLocalizedTextLiteral(const Ref<WorldLabel>& label, FontKeyEnum fontID, std::string_view text,
                             const LiteralOptions& options)
{
    if (!label)
        return;
    Write(*label, LiteralText(text, options.ToUpper, options.Args));
    // This overload insists on the exact style, whereas the canvas one above accepts the normal
    // style in its place.
    Wear(*label, ExactCurrentStyle(fontID), &FontAsset::WorldMaterial);
}

void SetLocalizedTextLiteral(const Ref<Label>& label, std::string_view text, FontKeyEnum fontID, std::string_view code,
                             const LiteralOptions& options)
{
    if (!label)
        return;
    Write(*label, LiteralText(text, options.ToUpper, options.Args));
    // The fonts come from the language named by the code, while the direction still follows the
    // current one. The loaded set is a temporary that lasts until this statement ends, so the
    // style must not be kept beyond it. A code that the database lacks throws after the text has
    // been written.
    Wear(*label, StyleOrNormal(Language().GetFontData(code), fontID), &FontAsset::CanvasMaterial);
}

void UpdateLocalizedFont(const Ref<Label>& label, FontKeyEnum fontID)
{
    // Only the font and material change; the text and its direction stay.
    if (label)
        Wear(*label, ExactCurrentStyle(fontID), &FontAsset::CanvasMaterial);
}

} // namespace LocalizationRichTextExt

namespace LocalizationTextExt {

void SetLocalizedText(const Ref<Label>& label, LocalizationKeyEnum key, const TextArgs& args)
{
    if (label)
        label->SetText(Formatted(Language().GetTextValue(key), args));
}

void SetLocalizedText(const Ref<Label>& label, LocalizationKeyEnum key, bool toUpper, const TextArgs& args)
{
    // Even with upper-casing off, this overload turns a typed "\n" into a line break, which the
    // one above does not.
    if (label)
        label->SetText(KeyedText(Language().GetTextValue(key), toUpper, args));
}

void SetLocalizedText(const Ref<Label>& label, std::string_view key, const TextArgs& args)
{
    // An empty key logs a warning and clears the label.
    if (label)
        label->SetText(Formatted(TextOfNamedKey(key), args));
}

void SetLocalizedText(const Ref<Label>& label, std::string_view key, bool toUpper, const TextArgs& args)
{
    if (label)
        label->SetText(KeyedText(TextOfNamedKey(key), toUpper, args));
}

void SetLocalizedTextLiteral(const Ref<Label>& label, std::string_view text, bool toUpper, const TextArgs& args)
{
    if (label)
        label->SetText(LiteralText(text, toUpper, args));
}

} // namespace LocalizationTextExt

} // namespace Quorrel::Localization
