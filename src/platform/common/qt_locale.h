// Cultures from Qt's locale data.

#pragma once

#include "platform/locale.h"

#include <map>
#include <memory>

namespace Platform {

class QtLocale final : public Locale {
public:
    /// `name` is such as "pt-BR", or empty for the system's. One that names no language gives "en-US".
    explicit QtLocale(std::string_view name);

    std::string LanguageCode() const override;
    std::string CountryCode() const override;
    const Culture& DeviceCulture() const override { return *Device_; }
    const Culture& InvariantCulture() const override { return *Invariant_; }
    const Culture* FindCulture(std::string_view code) override;

private:
    std::unique_ptr<Culture> Device_;
    std::unique_ptr<Culture> Invariant_;
    std::map<std::string, std::unique_ptr<Culture>> Found_;
};

} // namespace Platform
