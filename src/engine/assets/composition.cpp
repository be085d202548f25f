/*
 * Turns the markup of a template or scene into a tree with no <use>, <in> or <slot> left in it.
 * The walk goes down from the root; at a <use> it fetches the other file, puts in its parameters
 * and composes it first. Only then are the user's changes laid over the result, so overrides and
 * <in> paths meet finished objects. While that happens the used template's slots carry another
 * name, which keeps them apart from slots that the changes bring.
 */
#include "engine/assets/composition.h"

#include "engine/assets/content_cache.h"
#include "engine/assets/nearest.h"
#include "engine/assets/object_settings.h"
#include "engine/assets/substitution.h"

#include <fmt/format.h>

#include <algorithm>

inline namespace Engine {
namespace {

constexpr std::string_view Slot = "slot";
/// A used template's slot while it is being filled, to tell it from one that the user of the template brings along.
constexpr std::string_view OpenSlot = "open slot";
constexpr int DeepestUse = 32;

/// The object at or below `object` that has a child element of that name.
Markup* FindHolder(Markup& object, std::string_view name)
{
    for (Markup& part : object.Parts) {
        if (part.IsElement(name))
            return &object;
        // Depth first in file order: a slot inside an earlier child is found before one that the
        // object itself holds further down.
        if (Markup* holder = part.IsElement("object") ? FindHolder(part, name) : nullptr)
            return holder;
    }
    return nullptr;
}

std::vector<Markup>::iterator FindElement(Markup& parent, std::string_view name)
{
    return std::ranges::find_if(parent.Parts, [&](const Markup& part) { return part.IsElement(name); });
}

void RenameSlots(Markup& object, std::string_view from, std::string_view to)
{
    // Each round renames one hit, so the search runs dry. The two names must differ, or the loop
    // would not end.
    while (Markup* holder = FindHolder(object, from))
        FindElement(*holder, from)->Name = to;
}

void RemoveSlots(Markup& object, std::string_view name)
{
    while (Markup* holder = FindHolder(object, name))
        holder->Parts.erase(FindElement(*holder, name));
}

Markup& FindTarget(Markup& object, const Markup& in)
{
    const auto childrenOf = [](Markup* parent) {
        std::vector<Markup*> children;
        for (Markup& part : parent->Parts) {
            if (part.IsElement("object"))
                children.push_back(&part);
        }
        return children;
    };
    const auto nameOf = [](const Markup* child) {
        const Markup* name = child->Attribute("name");
        return name ? std::string_view(name->Text) : std::string_view();
    };
    // The search goes level by level and starts below `object`, so an <in> cannot name the object
    // itself, and a shallow "Title" wins over a deeper one.
    const std::optional<Markup*> found = FindNearestBelow(&object, in.Require("name"), childrenOf, nameOf);
    if (!found)
        in.Fail(fmt::format("the template has no object \"{}\"", in.Require("name")));
    return **found;
}

void MergeComponent(Markup& object, Markup component)
{
    const auto existing = FindElement(object, component.Name);
    if (existing == object.Parts.end()) {
        object.Parts.push_back(std::move(component));
        return;
    }
    // A change that gives one field leaves the template's other fields alone, but the field it
    // gives is replaced whole, with all its parts.
    for (Markup& field : component.Parts)
        existing->Set(std::move(field));
}

/// The declared parameters with the values that `use` gives them, which are taken out of it.
Parameters TakeParameters(const Markup& declaration, Markup& use)
{
    Parameters parameters;
    for (const Markup& parameter : declaration.Parts) {
        if (parameter.IsAttribute) {
            // A default is worked out with the parameters declared before it, not with later ones.
            // A given value has to leave `use`, because Amend treats each attribute still there as
            // an override and fails on one that no object has.
            std::string value =
                use.Attribute(parameter.Name) ? use.Take(parameter.Name) : SubstituteText(parameter, parameters);
            parameters[parameter.Name] = std::move(value);
        }
    }
    return parameters;
}

/// The file's object, with the parameters of `use` put in.
Markup RootOf(const Markup& file, Markup& use)
{
    if (file.Name != "template")
        return Substitute(file, {});
    Markup body = Substitute(file, TakeParameters(file, use));
    // The attributes only declared parameters. Once they are gone, what is left has to be the
    // single object.
    std::erase_if(body.Parts, [](const Markup& part) { return part.IsAttribute; });
    if (body.Parts.size() != 1)
        file.Fail("a template holds one object");
    return std::move(body.Parts.front());
}

const Markup& UsedFile(const Markup& use)
{
    const std::string& path = use.Require("template");
    auto& files = ContentCache::Get().UsedTemplates;
    if (const auto found = files.find(path); found != files.end())
        return found->second;
    if (!MarkupExists(path))
        use.Fail(fmt::format("unknown template \"{}\"", path));
    // The file is kept as it was written, before any parameters, since each use puts in its own
    // values. Elements of a std::map stay in place when others are added, so the reference holds
    // while further files are read.
    return files.emplace(path, ReadMarkup(path)).first->second;
}

class Composer {
public:
    Markup ComposeFile(const Markup& file)
    {
        // A file composed by itself has no user to give values, so its parameters take their
        // defaults.
        Markup noUse;
        Markup root = RootOf(file, noUse);
        if (root.Name == "scene")
            ComposeParts(root);
        else
            ComposeObject(root, true);
        RemoveSlots(root, Slot);
        return root;
    }

private:
    void ComposeObject(Markup& element, bool isRoot)
    {
        if (element.Name == "use")
            element = ComposeUse(std::move(element), isRoot);
        else if (element.Name == "object")
            ComposeParts(element);
        else
            element.Fail(fmt::format("expected an object, not <{}>", element.Name));
    }

    void ComposeParts(Markup& object)
    {
        if (!object.Text.empty())
            object.Fail(fmt::format("stray text \"{}\"", object.Text));
        // A slot is passed over, since it has to last until a use fills it or the final sweep
        // removes it. Whatever is neither attribute, component nor slot must be an object or a
        // <use>; an <in> placed here fails.
        for (Markup& part : object.Parts) {
            if (!part.IsAttribute && !IsComponent(part) && part.Name != Slot)
                ComposeObject(part, false);
        }
    }

    Markup ComposeUse(Markup use, bool isRoot)
    {
        // Counts templates nested in one another: the 33rd level fails. Without a limit, a
        // template that uses itself would recurse until the stack ran out.
        if (++Depth_ > DeepestUse)
            use.Fail("the template uses itself");
        const Markup& file = UsedFile(use);
        // Has to go before Amend, which would refuse it as an unknown parameter.
        use.Take("template");
        Markup object = RootOf(file, use);
        ComposeObject(object, true);
        --Depth_;

        RenameSlots(object, Slot, OpenSlot);
        Amend(object, std::move(use));
        // A template that is built on another offers that one's slot, unless it names a slot of its own.
        if (isRoot && !FindHolder(object, Slot))
            RenameSlots(object, OpenSlot, Slot);
        else
            RemoveSlots(object, OpenSlot);
        return object;
    }

    /// `changes` is a <use> or an <in>.
    void Amend(Markup& object, Markup changes)
    {
        for (Markup& part : changes.Parts) {
            if (part.IsAttribute) {
                OverrideAttribute(object, std::move(part));
            } else if (IsComponent(part)) {
                MergeComponent(object, std::move(part));
            } else if (part.Name == "in") {
                Markup& target = FindTarget(object, part);
                // The name only told where to go. Left in, it would be applied as an override, and
                // a target found by "Card/Title" would be renamed to that path.
                part.Take("name");
                Amend(target, std::move(part));
            } else {
                // Only direct children of the <use> look for the slot anywhere in the template;
                // children of an <in> go into its target.
                Markup* holder = changes.Name == "use" ? FindHolder(object, OpenSlot) : nullptr;
                AddChild(holder ? *holder : object, std::move(part));
            }
        }
    }

    static void OverrideAttribute(Markup& object, Markup attribute)
    {
        if (!IsObjectAttribute(attribute.Name))
            attribute.Fail(fmt::format("unknown parameter \"{}\"", attribute.Name));
        // An empty value counts as not given: layer="" keeps the template's layer.
        if (!attribute.Text.empty())
            object.Set(std::move(attribute));
    }

    void AddChild(Markup& parent, Markup child)
    {
        if (child.Name != Slot)
            ComposeObject(child, false);
        // Going in before the slot keeps the authored order: with A and the slot there, adding B
        // and then C gives A, B, C, slot. Without a slot the search ends at the end, so the child
        // is appended.
        parent.Parts.insert(FindElement(parent, OpenSlot), std::move(child));
    }

    int Depth_ = 0;
};

} // namespace

Markup Compose(const Markup& file)
{
    return Composer().ComposeFile(file);
}

} // namespace Engine
