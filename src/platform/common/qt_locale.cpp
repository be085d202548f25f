/*
 * Answers questions of language, country and culture from Qt's locale data. A QtLocale builds two
 * cultures up front, one for the device and one for Qt's C locale, and cuts its language and
 * country codes from the device culture's name. Other cultures are looked up by code when asked
 * for, and the answer is kept.
 */
#include "platform/common/qt_locale.h"

#include "engine/data/strings.h"

#include <QDateTime>
#include <QLocale>

namespace Platform {
namespace {

QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Taken as UTC, where every time of day exists.
QDateTime ToQt(Ticks moment)
{
    return QDateTime(QDate(moment.Year(), moment.Month(), moment.Day()),
                     QTime(moment.Hour(), moment.Minute(), moment.Second()), Qt::UTC);
}

class QtCulture final : public Culture {
public:
    explicit QtCulture(const QLocale& locale) : Locale_(locale) {}

    std::string Name() const override
    {
        // Qt joins the parts of a name with an underscore, so "pt_BR" becomes "pt-BR".
        return Locale_.language() == QLocale::C ? "" : Locale_.name().replace('_', '-').toStdString();
    }

    std::string ToUpper(std::string_view text) const override { return Locale_.toUpper(ToQt(text)).toStdString(); }
    std::string ToLower(std::string_view text) const override { return Locale_.toLower(ToQt(text)).toStdString(); }

    std::string ShortestDayName(int dayOfWeek) const override
    {
        // Sunday is 0 here but 7 in Qt, which counts Monday as 1, so only 0 needs translating.
        return Locale_.standaloneDayName(dayOfWeek == 0 ? Qt::Sunday : dayOfWeek, QLocale::NarrowFormat).toStdString();
    }

    std::string FormatDate(Ticks moment, std::string_view pattern) const override
    {
        return Locale_.toString(ToQt(moment), ToQt(pattern)).toStdString();
    }

    std::string LongDate(Ticks moment) const override
    {
        return Locale_.toString(ToQt(moment).date(), QLocale::LongFormat).toStdString();
    }

    std::string DateAndTime(Ticks moment) const override
    {
        // The short time has no seconds, and the long one names a time zone.
        const QString time = Locale_.timeFormat(QLocale::LongFormat).remove('t').remove("()").trimmed();
        return Locale_.toString(ToQt(moment), Locale_.dateFormat(QLocale::ShortFormat) + ' ' + time).toStdString();
    }

private:
    const QLocale Locale_;
};

QLocale ChooseLocale(std::string_view name)
{
    // When the system lists no languages, value(0) answers a default string rather than failing.
    const QLocale locale(name.empty() ? QLocale::system().uiLanguages().value(0) : ToQt(name));
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

/// Qt answers the nearest locale that it has, which may not be the one that was asked for.
std::unique_ptr<Culture> MatchCulture(std::string_view code)
{
    auto culture = std::make_unique<QtCulture>(QLocale(ToQt(code)));
    const std::string name = culture->Name();
    // A code of two letters asks for the language alone, so "pt" matches "pt-BR"; a longer one
    // must match the whole name.
    const bool matches = !name.empty() && EqualsIgnoringCase(code, code.size() == 2 ? Split(name, '-').front() : name);
    return matches ? std::move(culture) : nullptr;
}

} // namespace

QtLocale::QtLocale(std::string_view name)
    : Device_(std::make_unique<QtCulture>(ChooseLocale(name))), Invariant_(std::make_unique<QtCulture>(QLocale::c()))
{
}

std::string QtLocale::LanguageCode() const
{
    return Split(Device_->Name(), '-').front();
}

std::string QtLocale::CountryCode() const
{
    const std::vector<std::string> parts = Split(Device_->Name(), '-');
    return parts.size() > 1 ? parts.back() : "";
}

const Culture* QtLocale::FindCulture(std::string_view code)
{
    // A failed match is kept as null, so no code is matched twice. Entries are not removed, so the
    // pointers handed out last as long as this object.
    const auto [entry, isNew] = Found_.try_emplace(AsciiLower(code));
    if (isNew)
        entry->second = MatchCulture(code);
    return entry->second.get();
}

} // namespace Platform
