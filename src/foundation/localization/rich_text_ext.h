// Sets a label's text by the name of a key, and leaves its font and direction alone.

#pragma once

#include "engine/data/format.h"
#include "engine/render/label.h"

#include <string_view>
#include <vector>

namespace Brevanto::RichTextExt {

/// Does nothing for a missing label or an empty key.
void SetLocalisedText(TextGraphic* label, std::string_view key, bool capitalized = false,
                      const std::vector<FormatArg>& args = {});

} // namespace Brevanto::RichTextExt
