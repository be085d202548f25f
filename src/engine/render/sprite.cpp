/*
 * Finds pictures by name, wraps image bytes as pictures, and describes the graphic that shows one.
 * TryLoad reads an icon or a content file through ReadSvg and keeps the sprite in a static map, so
 * later loads of that name share its File. Load throws when nothing is found; TryLoad and Decode
 * return an empty sprite.
 */
#include "engine/render/sprite.h"

#include "engine/core/statics.h"
#include "engine/data/content.h"
#include "engine/data/files.h"
#include "engine/data/strings.h"
#include "engine/render/redraw.h"

#include <fmt/format.h>

#include <system_error>

inline namespace Engine {
namespace {

constexpr std::string_view IconPrefix = "icon:";

struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> ByName;
};

std::optional<std::string> ReadIcon(std::string_view name)
{
    // Icons lie directly in one folder, so a name with a slash counts as missing.
    if (name.find('/') != std::string_view::npos)
        return std::nullopt;
    try {
        // White lets the graphic's colour, which multiplies the picture, come out unchanged.
        return ReplaceAll(ReadFile(ShareFolder() / fmt::format("icons/{}.svg", name)), "currentColor", "white");
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadSvg(std::string_view name)
{
    if (name.starts_with(IconPrefix))
        return ReadIcon(name.substr(IconPrefix.size()));
    const std::string file = fmt::format("{}.svg", name);
    return ContentExists(file) ? std::optional(ReadContent(file)) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(SpriteRenderer);

Sprite Sprite::Load(std::string_view name)
{
    Sprite sprite = TryLoad(name);
    if (!sprite)
        throw ContentError(name, 0, "there is no such picture");
    return sprite;
}

Sprite Sprite::TryLoad(std::string_view name)
{
    auto& loaded = Static<LoadedSprites>().ByName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    std::optional<std::string> svg = ReadSvg(name);
    if (!svg)
        return {};
    // Only a found picture is stored; a missing name is looked up again at the next call.
    return loaded[std::string(name)] = Sprite({.Name = std::string(name), .Bytes = std::move(*svg), .IsSvg = true});
}

Sprite Sprite::Decode(std::string bytes)
{
    // The bytes are kept as they came and without a name, so Visit writes such a sprite like none.
    return BitmapDecoder::Current().CanDecode(bytes) ? Sprite(File{.Bytes = std::move(bytes)}) : Sprite();
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    // A reference is returned, so the empty name has to outlive the call.
    return File_ ? File_->Name : none;
}

void Visit(Fields& fields, Sprite& sprite)
{
    std::string name = sprite.Name();
    fields.Scalar(name);
    if (!fields.IsReading())
        return;
    // An empty name clears the sprite without a failure; an unknown one clears it and fails.
    sprite = name.empty() ? Sprite() : Sprite::TryLoad(name);
    if (!sprite && !name.empty())
        fields.Fail(fmt::format("there is no picture \"{}\"", name));
}

void SpriteGraphic::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("Sprite", Sprite_)("Radius", Radius_)("Corners", Corners_)("Border", Border_);
    fields("Fill", Fill_)("FillAmount", FillAmount_);
}

void SpriteGraphic::SetSprite(Sprite sprite)
{
    // Sprites are equal when they share one File, so decoding the same bytes twice gives a change.
    SetAndRedraw(*this, Sprite_, std::move(sprite));
}

void SpriteGraphic::SetFillAmount(float amount)
{
    // Written so that the 0/0 of a caller with nothing to count reads as empty.
    SetAndRedraw(*this, FillAmount_, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

} // namespace Engine
