/*
 * Parses XML into a tree of pieces that each know their file and line, and offers the lookups and
 * edits that later passes make on that tree. pugixml works inside the parser's own text buffer;
 * names and values are then copied out, and the address of each name gives its line. Every piece
 * only views its file name, so ParseMarkup has the content cache keep that name first.
 */
#include "engine/assets/markup.h"

#include "engine/assets/content_cache.h"
#include "engine/data/content.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

inline namespace Engine {
namespace {

/// Parses in place, so that the address of a name tells its line.
class MarkupParser {
public:
    MarkupParser(std::string text, std::string_view file) : Text_(std::move(text)), File_(file)
    {
        // Noted before parsing, because the parser writes over the text in place. The offsets come
        // out ascending, as the binary search in LineAt needs.
        for (size_t at = Text_.find('\n'); at != std::string::npos; at = Text_.find('\n', at + 1))
            LineEnds_.push_back(static_cast<ptrdiff_t>(at));
    }

    Markup Parse()
    {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            Text_.data(), Text_.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!result)
            throw ContentError(File_, LineAt(result.offset), result.description());
        const pugi::xml_node root = document.document_element();
        // Comments are not kept under these options, so they may follow the root without counting
        // as a second one.
        if (const pugi::xml_node second = root.next_sibling())
            throw ContentError(File_, LineAt(second.offset_debug()), "a file holds one root element");
        return Convert(root);
    }

private:
    int LineAt(ptrdiff_t offset) const
    {
        return static_cast<int>(std::ranges::lower_bound(LineEnds_, offset) - LineEnds_.begin()) + 1;
    }

    Markup Make(const char* name, const char* text, bool isAttribute) const
    {
        // `name` has to point into Text_; the address of a copied string would give a meaningless
        // line.
        return {name, text, {}, isAttribute, File_, LineAt(name - Text_.data()), nullptr};
    }

    Markup Convert(pugi::xml_node element) const
    {
        Markup markup = Make(element.name(), "", false);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            Markup part = Make(attribute.name(), attribute.value(), true);
            // Only attributes are checked; child elements may repeat, as objects and list items
            // do.
            if (markup.Attribute(part.Name))
                part.Fail(fmt::format("\"{}\" is given twice", part.Name));
            markup.Parts.push_back(std::move(part));
        }
        for (const pugi::xml_node child : element.children()) {
            // Text on both sides of a child element is joined with nothing between: "ab", an
            // element and "cd" give "abcd".
            if (child.type() == pugi::node_element)
                markup.Parts.push_back(Convert(child));
            else
                markup.Text += child.value();
        }
        return markup;
    }

    std::string Text_;
    std::string_view File_;
    std::vector<ptrdiff_t> LineEnds_;
};

} // namespace

const Markup* Markup::Attribute(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(Parts, [&](const Markup& part) { return part.IsAttribute && part.Name == name; });
    return found == Parts.end() ? nullptr : &*found;
}

const std::string& Markup::Require(std::string_view attribute) const
{
    const Markup* found = Attribute(attribute);
    if (!found)
        Fail(fmt::format("<{}> lacks its \"{}\"", Name, attribute));
    return found->Text;
}

std::string Markup::Take(std::string_view attribute)
{
    const Markup* found = Attribute(attribute);
    if (!found)
        return {};
    // Copied before the erase, which destroys the part that `found` points to.
    std::string value = found->Text;
    Parts.erase(Parts.begin() + (found - Parts.data()));
    return value;
}

void Markup::Set(Markup part)
{
    // Attributes and elements are matched alike, so a field written as an element replaces the
    // same field written as an attribute, and takes over its position.
    const auto found = std::ranges::find(Parts, part.Name, &Markup::Name);
    if (found == Parts.end())
        Parts.push_back(std::move(part));
    else
        *found = std::move(part);
}

void Markup::Fail(std::string_view problem) const
{
    throw ContentError(File, Line, problem);
}

Markup ParseMarkup(std::string text, std::string_view file)
{
    return MarkupParser(std::move(text), ContentCache::Get().KeepName(file)).Parse();
}

std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(Spaces); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(Spaces, start);
        // For the last word `end` is npos; the length is then cut to what remains, and the next
        // search from npos ends the loop. The words view `text`, which has to outlive them.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Spaces, end);
    }
    return words;
}

} // namespace Engine
