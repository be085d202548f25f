// The keys by which a label asks for a text and for a font style.

#pragma once

#include "engine/data/encoding.h"
#include "engine/data/enum_names.h"

#include <cstdint>
#include <string_view>

namespace Quorrel::Localization {

/// The number under which a key's texts are kept. It comes from the name, so adding a key renumbers no other.
constexpr int32_t KeyValue(std::string_view name)
{
    return static_cast<int32_t>(Crc32(name));
}

enum class LocalizationKeyEnum : int32_t {
    None = 0,
#define TEXT_KEY(Name) Name = KeyValue(#Name),
#include "foundation/localization/localization_keys.inc"
#undef TEXT_KEY
};

const EnumTable& EnumTableOf(LocalizationKeyEnum);

enum class FontKeyEnum {
    NORMAL,
    BOLD_OUTLINE,
    BOLD_SHADOW,
    HEAVY,
    LIGHT_SHADOW,
    SHADOW,
    ROBOTO,
    ROBOTO_SHADOW,
    ROBOTO_BOLD,
    ROBOTO_BOLD_OUTLINE,
    ROBOTO_LIGHT_SHADOW,
    BOLD,
};
NAME_ENUM(FontKeyEnum, NORMAL, BOLD_OUTLINE, BOLD_SHADOW, HEAVY, LIGHT_SHADOW, SHADOW, ROBOTO, ROBOTO_SHADOW,
          ROBOTO_BOLD, ROBOTO_BOLD_OUTLINE, ROBOTO_LIGHT_SHADOW, BOLD)

} // namespace Quorrel::Localization

namespace Brevanto::Sudoku {

using Quorrel::Localization::FontKeyEnum;
using Quorrel::Localization::LocalizationKeyEnum;

} // namespace Brevanto::Sudoku
