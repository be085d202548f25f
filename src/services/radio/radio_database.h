// The radio stations of the chosen country, their logos, and the last station played.

#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "services/radio/radio_service.h"

#include <queue>

#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace Quorrel::Tavlo {

/// Main thread only. The list is fetched on a worker, which shares nothing with the component and hands its result
/// over at the start of a frame. A fetch tries until it succeeds, or after five failures settles for the cached list.
class RadioDatabase final : public Component {
public:
    using ImageCallback = std::function<void(const Sprite&)>;

    void Describe(Fields& fields) override;

    /// Whether there is a list. Once true it stays so: the list is usable while another is fetched.
    bool Ready() const { return Ready_; }
    int32_t Length() const { return static_cast<int32_t>(RadioData_.size()); }
    /// Throws `std::out_of_range` for an index that names no station.
    const RadioData& operator[](int32_t index) const { return RadioData_.at(static_cast<size_t>(index)); }

    /// A new code is saved and its stations are fetched. An empty one is ignored.
    void SetCountryCode(const std::string& countryCode);

    int32_t LastRadioIndex() const { return Settings_.LastRadio; }
    void SetLastRadio(int32_t index);

    /// Logos load one at a time, except those of top priority. `callback` runs in a later frame, and never for a bad
    /// index or a logo that cannot be had.
    void LoadImage(int32_t index, ImageCallback callback, bool topPriority);
    /// Drops the queued logos and the one that is loading.
    void ClearQueue();

    /// `debugMode` writes the plain JSON beside the cache as well.
    void SaveDatabase(bool debugMode);

private:
    struct Settings {
        int32_t LastRadio = 0;
        std::optional<std::string> CountryCode;

        void Describe(Fields& fields) { fields("LastRadio", LastRadio)("CountryCode", CountryCode); }
    };

    struct ImageRequest {
        RadioData Data;
        ImageCallback Callback;
    };

    // radio_database.cpp
    void OnCreated() override;
    void OnDestroyed() override { DataFetchThread_ = {}; }
    void SaveSettings();
    void StartFetch();
    void Publish(RadioList stations, bool fresh);

    // radio_database_logos.cpp
    void OnFrame() override;
    Routine LoadLogo(ImageRequest request);

    /// Seconds. The pause after a failed fetch grows from one of these to five.
    float PauseUnit_ = 1;

    RadioList RadioData_;
    bool Ready_ = false;
    Settings Settings_;
    std::optional<RadioService> RadioService_;

    std::filesystem::path ImagesFolderPath_;
    std::queue<ImageRequest> ImageQueue_;
    RoutineHandle CurrentRequest_;

    std::jthread DataFetchThread_;
};

} // namespace Quorrel::Tavlo
