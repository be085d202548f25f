// Puts a text on a label in the current language's direction and fonts:
//
//     SetLocalizedText(Title, LocalizationKeyEnum::PAUSE, FontKeyEnum::BOLD, {.Capitalized = true});
//     SetLocalizedTextLiteral(Count, "{0}/{1}", FontKeyEnum::ROBOTO, {.Args = {errors, limit}});
//
// Every setter does nothing for an empty label. A style that the font set lacks falls back to `NORMAL`.

#pragma once

#include "engine/data/format.h"
#include "engine/render/label.h"
#include "foundation/localization/keys.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorrel::Localization {

/// Values for a text's numbered places. Without any, the text is not formatted and its braces stay.
using TextArgs = std::vector<FormatArg>;

TextArgs ToTextArgs(const std::vector<std::string>& texts);

struct TextOptions {
    /// Upper-cases the first letter of every word of three letters or more.
    bool Capitalized = false;
    bool ToUpper = false;
    TextArgs Args = {};
};

struct LiteralOptions {
    bool ToUpper = false;
    TextArgs Args = {};
};

inline namespace LocalizationRichTextExt {

void SetLocalizedText(const Ref<Label>& label, LocalizationKeyEnum key, FontKeyEnum fontID,
                      const TextOptions& options = {});
void SetLocalizedText(const Ref<WorldLabel>& label, LocalizationKeyEnum key, FontKeyEnum fontID,
                      const TextArgs& args = {});

/// For a ready text, such as a number or a date.
void SetLocalizedTextLiteral(const Ref<Label>& label, std::string_view text, FontKeyEnum fontID,
                             const LiteralOptions& options = {});
/// Throws for a style that the font set lacks.
void SetLocalizedTextLiteral(const Ref<WorldLabel>& label, FontKeyEnum fontID, std::string_view text,
                             const LiteralOptions& options = {});
/// In the fonts of the language `code`, whichever is current.
void SetLocalizedTextLiteral(const Ref<Label>& label, std::string_view text, FontKeyEnum fontID, std::string_view code,
                             const LiteralOptions& options = {});

/// Leaves the text alone. Throws for a style that the font set lacks.
void UpdateLocalizedFont(const Ref<Label>& label, FontKeyEnum fontID);

} // namespace LocalizationRichTextExt

/// For plain labels, which keep their authored font and direction. Only the setters with `toUpper` turn "\n" as typed
/// into a line break.
namespace LocalizationTextExt {

void SetLocalizedText(const Ref<Label>& label, LocalizationKeyEnum key, const TextArgs& args = {});
void SetLocalizedText(const Ref<Label>& label, LocalizationKeyEnum key, bool toUpper, const TextArgs& args = {});
void SetLocalizedText(const Ref<Label>& label, std::string_view key, const TextArgs& args = {});
void SetLocalizedText(const Ref<Label>& label, std::string_view key, bool toUpper, const TextArgs& args = {});
void SetLocalizedTextLiteral(const Ref<Label>& label, std::string_view text, bool toUpper, const TextArgs& args = {});

} // namespace LocalizationTextExt

} // namespace Quorrel::Localization
