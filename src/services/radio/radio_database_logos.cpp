// The stations' logos: their queue and their cache.

#include "engine/core/log.h"
#include "foundation/essentials/web_exchange.h"
#include "platform/storage.h"
#include "services/radio/http_status.h"
#include "services/radio/radio_database.h"

#include <fmt/format.h>

#include <system_error>

namespace Quorrel::Tavlo {
namespace {

/// None for a file that is missing, unreadable or no picture.
Sprite ReadCachedLogo(const std::filesystem::path& file)
{
    try {
        return Sprite::Decode(Platform::Storage::Current().Read(file).value_or(""));
    } catch (const std::system_error& error) {
        LogException(error);
        return {};
    }
}

std::string WhyNoLogo(const Platform::HttpResponse& response)
{
    if (response.Status == 0)
        return response.Error;
    return response.IsSuccess() ? "the answer is no picture" : HttpStatusName(response.Status);
}

} // namespace

void RadioDatabase::LoadImage(int32_t index, ImageCallback callback, bool topPriority)
{
    if (index < 0 || index >= Length())
        return;
    ImageRequest request{(*this)[index], std::move(callback)};
    if (topPriority)
        StartRoutine(LoadLogo(std::move(request)));
    else
        ImageQueue_.push(std::move(request));
}

void RadioDatabase::ClearQueue()
{
    ImageQueue_ = {};
    std::exchange(CurrentRequest_, {}).Kill();
}

void RadioDatabase::OnFrame()
{
    if (CurrentRequest_.IsRunning() || ImageQueue_.empty())
        return;
    CurrentRequest_ = StartRoutine(LoadLogo(std::move(ImageQueue_.front())));
    ImageQueue_.pop();
}

Routine RadioDatabase::LoadLogo(ImageRequest request)
{
    co_await NextFrame{};

    // The name is a number, so no server can point it outside the folder.
    const std::filesystem::path file = ImagesFolderPath_ / std::to_string(request.Data.radio_id);
    Sprite logo = ReadCachedLogo(file);
    if (!logo) {
        // The device's client refuses every address but a web one.
        const Essentials::WebExchange download({.Url = request.Data.image_url});
        co_await download;
        const Platform::HttpResponse& response = download.Response();
        logo = response.IsSuccess() ? Sprite::Decode(response.Body) : Sprite();
        if (logo)
            Platform::Storage::Current().Write(file, response.Body);
        else
            LogError(fmt::format("No logo for station {}: {}", request.Data.radio_id, WhyNoLogo(response)));
    }

    // The end of a top-priority load frees the queue too.
    CurrentRequest_ = {};
    if (logo && request.Callback)
        request.Callback(logo);
}

} // namespace Quorrel::Tavlo
