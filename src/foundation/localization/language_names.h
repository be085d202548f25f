// What languages call themselves: a reference for whoever adds one to the database.

#pragma once

#include "foundation/essentials/udictionary.h"

#include <string>

namespace Quorrel::Localization {

using LanguageNameDictionary = Essentials::UDictionary<std::string, std::string>;

/// Made or loaded, it always holds the well-known names. An authored name wins over those.
struct LanguageNames {
    LanguageNames() { AddKnownNames(); }

    LanguageNameDictionary Names;

    /// Leaves a code that it already holds alone.
    void AddElement(const std::string& code, std::string name);

    void Describe(Fields& fields) { fields("Names", Names); }
    void AfterRead() { AddKnownNames(); }

private:
    void AddKnownNames();
};

} // namespace Quorrel::Localization
