/*
 * Converts records' JSON text to and from the bytes of a save file and builds the paths they live
 * at. Writing applies Base64 and then the byte offset; reading undoes the two in the opposite
 * order. The conversion for a write is wrapped in a producer that is handed to storage, so it runs
 * when storage calls the producer.
 */
#include "foundation/essentials/save_file.h"

#include "engine/core/log.h"
#include "engine/data/encoding.h"
#include "engine/data/fields.h"

#include <fmt/format.h>

#include <system_error>

namespace Quorrel::Essentials::SaveFile {
namespace {

using Platform::Storage;

constexpr std::string_view Extension = "dat";

/// The counter runs from 1 to this and starts again. Changing it makes every existing save unreadable.
constexpr int CounterCycle = 7;

std::string Offset(std::string bytes, int direction)
{
    // Going forward, eight "A" bytes become "BCDEFGHB": the counter adds 1 to 7, then starts again
    // at 1.
    int counter = 0;
    for (char& byte : bytes) {
        counter = counter == CounterCycle ? 1 : counter + 1;
        // The cast wraps modulo 256, so the opposite direction restores any byte value exactly.
        byte = static_cast<char>(byte + direction * counter);
    }
    return bytes;
}

std::string_view PlainName(std::string_view name)
{
    // An empty name passes, which the one-argument `PathOf` relies on to mean no subfolder.
    if (name == ".." || name.find('/') != name.npos || name.find('\0') != name.npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file", name));
    return name;
}

} // namespace

std::filesystem::path PathOf(std::string_view fileName)
{
    return PathOf("", fileName);
}

std::filesystem::path PathOf(std::string_view folderName, std::string_view fileName)
{
    return Storage::Current().Folder() / PlainName(folderName) / fmt::format("{}.{}", PlainName(fileName), Extension);
}

std::string Encode(std::string bytes)
{
    return Offset(std::move(bytes), +1);
}

std::string Decode(std::string bytes)
{
    return Offset(std::move(bytes), -1);
}

std::optional<std::string> Read(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = Storage::Current().Read(path);
    if (!bytes)
        return std::nullopt;
    std::optional<std::string> json = FromBase64(Decode(std::move(*bytes)));
    // Throwing keeps a damaged file distinct from a missing one, which gives an empty optional; a
    // caller can then set the damaged file aside.
    if (!json)
        throw RecordError("not a save file");
    return json;
}

void Write(const std::filesystem::path& path, Storage::Producer json)
{
    Storage::Current().Write(path, [json = std::move(json)] { return Encode(ToBase64(json())); });
}

void Write(const std::filesystem::path& path, std::string json)
{
    Write(path, [json = std::move(json)]() mutable { return std::move(json); });
}

void Delete(const std::filesystem::path& path)
{
    // Only system errors are logged here; any other exception still reaches the caller.
    try {
        Storage::Current().Remove(path);
    } catch (const std::system_error& error) {
        LogError(fmt::format("Unable to delete persistent data file with path: {}\r\nReason: {}", path.string(),
                             error.what()));
    }
}

} // namespace Quorrel::Essentials::SaveFile
