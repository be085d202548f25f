// The device's language and country, and how each culture writes letters and dates.

#pragma once

#include "engine/core/service.h"
#include "engine/data/ticks.h"

#include <string>
#include <string_view>

namespace Platform {

class Culture {
public:
    virtual ~Culture() = default;

    /// Such as "pt-BR"; empty for the invariant culture.
    virtual std::string Name() const = 0;

    virtual std::string ToUpper(std::string_view text) const = 0;
    virtual std::string ToLower(std::string_view text) const = 0;

    /// Sunday is 0.
    virtual std::string ShortestDayName(int dayOfWeek) const = 0;

    /// The pattern's fields are yyyy, MM, MMMM (the month's name), dd, dddd (the weekday's name), HH, mm and ss.
    virtual std::string FormatDate(Ticks moment, std::string_view pattern) const = 0;

    /// Such as "Friday, March 7, 2025".
    virtual std::string LongDate(Ticks moment) const = 0;

    /// The short date and the time to the second.
    virtual std::string DateAndTime(Ticks moment) const = 0;
};

/// Cultures live as long as the service.
class Locale : public Service<Locale> {
public:
    /// Such as "pt" and "BR".
    virtual std::string LanguageCode() const = 0;
    virtual std::string CountryCode() const = 0;

    virtual const Culture& DeviceCulture() const = 0;
    virtual const Culture& InvariantCulture() const = 0;

    /// By a two-letter language ("en") or a full name ("pt-br"), in any letter case; null when there is none.
    virtual const Culture* FindCulture(std::string_view code) = 0;
};

inline const Culture& CurrentCulture()
{
    return Locale::Current().DeviceCulture();
}

} // namespace Platform
