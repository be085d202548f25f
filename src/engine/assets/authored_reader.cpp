/*
 * Moves a cursor through parsed markup and turns what lies under it into field values. Steps_ is
 * the path from the root to the cursor, so each successful EnterField or EnterItem needs its
 * matching leave. Read_ is a second stack, with one mark for each part of each open step.
 * EndRecord checks those marks to reject parts that no field asked for.
 */
#include "engine/assets/authored_reader.h"

#include "engine/data/strings.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>

inline namespace Engine {

AuthoredReader::AuthoredReader(const Markup& root, Resolver resolver) : Resolver_(std::move(resolver))
{
    Enter(root);
}

void AuthoredReader::Reset(const Markup& root)
{
    Steps_.clear();
    Read_.clear();
    Enter(root);
}

void AuthoredReader::Enter(const Markup& place, std::string_view word)
{
    // The new marks go on the end: with 3 in use and a place of 2 parts, FirstMark is 3 and Read_
    // grows to 5.
    Steps_.push_back({&place, Read_.size(), word, {}});
    Read_.resize(Read_.size() + place.Parts.size(), false);
}

void AuthoredReader::Leave()
{
    // Deeper steps have been left by now, so everything from FirstMark on belongs to this one.
    Read_.resize(Steps_.back().FirstMark);
    Steps_.pop_back();
}

// An element whose only part is a "value" attribute counts as text too, and Text then answers that
// attribute.
bool AuthoredReader::IsAtText() const
{
    const std::vector<Markup>& parts = Place().Parts;
    return parts.empty() || (parts.size() == 1 && Place().Attribute("value"));
}

std::string_view AuthoredReader::Text() const
{
    // An item of a word list shares the list's place, so its own word has to be tried first.
    if (!Steps_.back().Word.empty())
        return Steps_.back().Word;
    if (!IsAtText())
        Fail("expected a plain value");
    return Place().Parts.empty() ? Place().Text : Place().Parts.front().Text;
}

void AuthoredReader::Fail(std::string_view problem) const
{
    Place().Fail(fmt::format("{}: {}", Place().Name, problem));
}

void AuthoredReader::Scalar(bool& value)
{
    const std::string_view text = Text();
    if (text != "true" && text != "false")
        Fail(fmt::format("expected true or false, not \"{}\"", text));
    value = text == "true";
}

template <typename T>
void AuthoredReader::ReadNumber(T& value) const
{
    const std::optional<T> number = ParseNumber<T>(Text());
    if (!number)
        Fail(fmt::format("expected a {}number, not \"{}\"", std::is_integral_v<T> ? "whole " : "", Text()));
    value = *number;
}

// The template's body is in this file, so the types that the header's Scalar overloads need are
// instantiated here.
template void AuthoredReader::ReadNumber(int64_t&) const;
template void AuthoredReader::ReadNumber(float&) const;
template void AuthoredReader::ReadNumber(double&) const;

bool AuthoredReader::Present(bool present)
{
    // An empty attribute leaves out an optional value, and empties a list.
    return present || !Place().IsAttribute || !Place().Text.empty();
}

void AuthoredReader::BeginRecord()
{
    if (!Steps_.back().Word.empty() || !Place().Text.empty())
        Fail("expected an element with fields, not a text");
}

// Finds the first part of that name. When it answers false nothing was entered, so the caller must
// not leave.
bool AuthoredReader::EnterField(std::string_view name)
{
    const std::vector<Markup>& parts = Place().Parts;
    const auto found = std::ranges::find(parts, name, &Markup::Name);
    if (found == parts.end())
        return false;
    // Marked before Enter, which makes the field itself the last step.
    Read_[Steps_.back().FirstMark + (found - parts.begin())] = true;
    Enter(*found);
    return true;
}

void AuthoredReader::EndRecord()
{
    const std::vector<Markup>& parts = Place().Parts;
    for (size_t index = 0; index < parts.size(); ++index) {
        if (Read_[Steps_.back().FirstMark + index])
            continue;
        const Markup& part = parts[index];
        // EnterField marks only the first of several namesakes. For parts a, b, a the last one
        // finds its namesake at 0, before its own index 2, and is reported as a duplicate.
        if (std::ranges::find(parts, part.Name, &Markup::Name) < parts.begin() + static_cast<ptrdiff_t>(index))
            part.Fail(fmt::format("\"{}\" is given twice", part.Name));
        part.Fail(fmt::format("unknown field \"{}\" of {}", part.Name, Place().Name));
    }
}

std::vector<std::string> AuthoredReader::StoredNames() const
{
    std::vector<std::string> names;
    for (const Markup& part : Place().Parts)
        names.push_back(part.Name);
    return names;
}

// A text is split into words, one for each item; otherwise each child element is an item.
size_t AuthoredReader::BeginList(size_t)
{
    if (IsAtText()) {
        Steps_.back().Words = Words(Text());
        return Steps_.back().Words.size();
    }
    for (const Markup& part : Place().Parts) {
        if (part.IsAttribute)
            part.Fail(fmt::format("{} is a list: \"{}\" belongs on one of its items", Place().Name, part.Name));
    }
    return Place().Parts.size();
}

void AuthoredReader::EnterItem(size_t index)
{
    // Enter may reallocate Steps_ and so end this reference. That does no harm, because the markup
    // lies outside Steps_ and the word is passed by value.
    const Step& list = Steps_.back();
    if (list.Words.empty())
        Enter(list.Place->Parts[index]);
    else
        Enter(*list.Place, list.Words[index]);
}

Referable* AuthoredReader::Reference(Referable*, bool (*fits)(const Referable&))
{
    const std::string_view text = Text();
    if (text.empty())
        return nullptr;
    if (!text.starts_with('@'))
        Fail(fmt::format("expected a reference such as \"@{}\"", text));
    // Cutting off the "@" keeps a view into the markup, which the resolver may use to recognise
    // the reference by its address.
    SceneObject* object = Resolver_ ? Resolver_(text.substr(1)) : nullptr;
    if (!object)
        Fail(fmt::format("unknown reference \"{}\"", text));
    // The object itself is tried before its components, and the first component that fits is
    // taken.
    if (fits(*object))
        return object;
    for (const auto& component : object->Components()) {
        if (fits(*component))
            return component.get();
    }
    Fail(fmt::format("\"{}\" has no component of the field's type", text));
}

} // namespace Engine
