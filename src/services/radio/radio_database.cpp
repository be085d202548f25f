// The radio's files, and the fetch of the station list.

#include "services/radio/radio_database.h"

#include "engine/core/main_queue.h"
#include "engine/data/encoding.h"
#include "platform/storage.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace Quorrel::Tavlo {
namespace {

constexpr char Foldername[] = "TavloData";
constexpr char DatabasePath[] = "TavloData/rdata.tvd";
constexpr char SettingsPath[] = "TavloData/sdata.tvd";

constexpr int FailuresBeforeCache = 5;
constexpr int LongestPause = 5;

/// None for a file that is missing or damaged.
template <typename T>
std::optional<T> ReadRecord(const char* file)
{
    Platform::Storage& storage = Platform::Storage::Current();
    try {
        const std::optional<std::string> stored = storage.Read(file);
        if (!stored)
            return std::nullopt;
        const std::optional<std::string> json = FromBase64(*stored);
        if (!json)
            throw RecordError("it is not Base64");
        return FromJson<std::optional<T>>(*json);
    } catch (const std::runtime_error& error) {
        // A damaged file is set aside with the reason, and the caller then goes on as if it had
        // been missing.
        storage.SetAside(file, error.what());
        return std::nullopt;
    }
}

void SleepUnlessStopped(float seconds, const std::stop_token& stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    const auto span = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
    // The predicate is always false, so only the timeout or a stop request ends the wait, not a
    // spurious wake-up. Nobody notifies, which is why a local mutex is enough.
    std::condition_variable_any().wait_for(lock, stop, span, [] { return false; });
}

/// None when it was stopped, or has failed often enough to settle for the cache.
std::optional<RadioList> FetchStations(const RadioService& service, const std::string& country, bool hasCache,
                                       float pauseUnit, const std::stop_token& stop)
{
    int failures = 0;
    // The pauses last 1, 2, 3, 4 and 5 units and then stay at 5. With a cache the loop gives up
    // after the fifth failure and its pause, 15 units of waiting in total. Without one it goes on
    // until it is stopped.
    for (int pause = 1; !stop.stop_requested(); pause = std::min(pause + 1, LongestPause)) {
        RESTResult<RadioListData> result = service.GetRadiosIncountry(country, stop);
        if (!result.Error.HasError)
            return std::move(result.DATA.radio_stations);
        SleepUnlessStopped(static_cast<float>(pause) * pauseUnit, stop);
        if (hasCache && ++failures == FailuresBeforeCache)
            break;
    }
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(RadioDatabase);

void RadioDatabase::Describe(Fields& fields)
{
    fields("_PauseUnit", PauseUnit_);
}

void RadioDatabase::OnCreated()
{
    // Must come before `StartFetch`, which copies the service out of the optional.
    RadioService_.emplace();
    Platform::Storage& storage = Platform::Storage::Current();
    ImagesFolderPath_ = storage.CacheFolder() / Foldername;
    storage.CreateFolder(Foldername);
    storage.CreateFolder(ImagesFolderPath_);

    Settings_ = ReadRecord<Settings>(SettingsPath).value_or(Settings{});
    if (Settings_.CountryCode && !Settings_.CountryCode->empty())
        StartFetch();
}

void RadioDatabase::SetCountryCode(const std::string& countryCode)
{
    // A country code that was never set compares unequal to every string, so the first non-empty
    // code gets through.
    if (countryCode.empty() || countryCode == Settings_.CountryCode)
        return;
    Settings_.CountryCode = countryCode;
    SaveSettings();
    StartFetch();
}

void RadioDatabase::SetLastRadio(int32_t index)
{
    // `exchange` stores the new index and returns the old one, so the file is written only when
    // the index changes.
    if (std::exchange(Settings_.LastRadio, index) != index)
        SaveSettings();
}

void RadioDatabase::SaveSettings()
{
    Platform::Storage::Current().Write(SettingsPath, ToBase64(ToJson(Settings_)));
}

void RadioDatabase::SaveDatabase(bool debugMode)
{
    const std::string json = ToJson(RadioData_);
    Platform::Storage::Current().Write(DatabasePath, ToBase64(json));
    if (debugMode)
        Platform::Storage::Current().Write(std::string(DatabasePath) + ".txt", json);
}

// Needs a country code, which both callers make sure of. The worker gets its own copies, and the
// cache is read here, before the thread starts. Assigning the new thread also joins the old one,
// so the request and the pause both take the stop token to keep that wait short.
void RadioDatabase::StartFetch()
{
    auto fetch = [self = Ref(*this), &mainQueue = MainQueue::Current(), service = RadioService_.value(),
                  country = *Settings_.CountryCode, cached = ReadRecord<RadioList>(DatabasePath),
                  pauseUnit = PauseUnit_](const std::stop_token& stop) {
        auto fetched = FetchStations(service, country, cached.has_value(), pauseUnit, stop);
        // Past this check, an empty `fetched` means that the failures ran out. That happens only
        // with a cache, so `*cached` holds a list below.
        if (stop.stop_requested())
            return;
        mainQueue.Post([self, stop, fresh = fetched.has_value(), stations = fetched ? *fetched : *cached]() mutable {
            // Another fetch may have begun while this result waited for the frame.
            if (self && !stop.stop_requested())
                self->Publish(std::move(stations), fresh);
        });
    };
    // The assignment stops the fetch before this one.
    DataFetchThread_ = std::jthread(std::move(fetch));
}

// A cached list is not saved again, since it has just come from the same file.
void RadioDatabase::Publish(RadioList stations, bool fresh)
{
    RadioData_ = std::move(stations);
    Ready_ = true;
    if (fresh)
        SaveDatabase(false);
}

} // namespace Quorrel::Tavlo
