// The tree that a content file holds, with the place that each piece came from.

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// An element or an attribute. The two are one kind here, as a field may be written as either.
struct Markup {
    std::string Name;
    /// An attribute's value, or an element's text.
    std::string Text;
    /// The attributes and the child elements.
    std::vector<Markup> Parts;
    bool IsAttribute = false;
    /// Lasts for the run.
    std::string_view File;
    int Line = 0;
    /// The asset that is written in place here, once it was read: every instance of a template shares it.
    mutable std::shared_ptr<void> InPlaceAsset;

    /// Null when it has none of that name.
    const Markup* Attribute(std::string_view name) const;
    /// Throws when it has none of that name.
    const std::string& Require(std::string_view attribute) const;
    /// Removes an attribute and answers its value; empty when there was none.
    std::string Take(std::string_view attribute);
    /// Replaces the part of the same name, or adds it.
    void Set(Markup part);

    bool IsElement(std::string_view name) const { return !IsAttribute && Name == name; }
    /// A copy without the parts.
    Markup Bare() const { return {Name, Text, {}, IsAttribute, File, Line, nullptr}; }

    /// Throws a `ContentError` that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// The root element of an XML text. Throws `ContentError`.
Markup ParseMarkup(std::string text, std::string_view file);

/// The parts of a text between its white space.
std::vector<std::string_view> Words(std::string_view text);

} // namespace Engine
