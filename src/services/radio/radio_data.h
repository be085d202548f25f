// Radio stations, as the radio API sends them.

#pragma once

#include "engine/data/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorrel::Tavlo {

struct RadioStreamData {
    /// As the API sends it: see `Utils::DecodeUrl`.
    std::string stream_url;
    std::string stream_type;

    void Describe(Fields& fields) { fields("stream_url", stream_url)("stream_type", stream_type); }
};

struct RadioData {
    int32_t radio_id = 0;
    std::string name;
    /// The logo.
    std::string image_url;
    std::vector<RadioStreamData> streams;

    void Describe(Fields& fields)
    {
        fields("radio_id", radio_id)("name", name)("image_url", image_url)("streams", streams);
    }
};

using RadioList = std::vector<RadioData>;

struct RadioListData {
    int32_t error_code = 0;
    std::string error_message;
    /// Always there once it has been read. A country with no stations has an empty list.
    std::optional<RadioList> radio_stations;

    void Describe(Fields& fields)
    {
        fields("error_code", error_code)("error_message", error_message)("radio_stations", radio_stations);
    }

    void AfterRead() const
    {
        if (!radio_stations)
            throw RecordError("the answer has no \"radio_stations\"");
    }
};

} // namespace Quorrel::Tavlo
