/*
 * Turns wall-clock seconds into date and time text in the forms of the user's locale. The locale
 * name is taken from the environment, checked against the installed locales and mapped to an ICU
 * locale, with ICU's root locale wherever a step fails. DateTimeForms::make then builds both
 * formatters for that locale, and later calls only format with them.
 */
#include "DateTimeForms.h"

#include <unicode/timezone.h>
#include <unicode/ures.h>

#include <locale.h>

#include <cstdlib>

namespace tinctara {

namespace {

// The formats run in UTC on wall-clock seconds, so no time zone is applied twice.
std::unique_ptr<icu::DateFormat> InUtc(icu::DateFormat *format) {
    // Takes ownership of the raw pointer; null passes through for make to detect.
    if (format != nullptr) {
        format->setTimeZone(*icu::TimeZone::getGMT());
    }
    return std::unique_ptr<icu::DateFormat>(format);
}

std::string FormatWallClock(const icu::DateFormat &format, std::chrono::local_seconds when) {
    // ICU counts in milliseconds. A count of 3600 becomes 3600000, which prints as one o'clock,
    // since the format is in UTC.
    const UDate millis = static_cast<UDate>(when.time_since_epoch().count()) * 1000.0;
    icu::UnicodeString text;
    format.format(millis, text);
    for (int32_t i = 0; i < text.length(); ++i) {
        if (text[i] == u'\u00A0' || text[i] == u'\u202F') {
            // One unit replaces one unit, so the length and the loop index stay valid.
            text.setCharAt(i, u' ');
        }
    }
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string TimeLocaleName(const EnvironmentLookup &lookup) {
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char *value = lookup(variable);
        // An empty variable counts as unset: with LC_ALL empty and LC_TIME "de_DE.UTF-8", the
        // latter is returned.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

std::string UserTimeLocaleName() {
    return TimeLocaleName([](const char *variable) { return std::getenv(variable); });
}

icu::Locale IcuLocaleFor(const std::string &posixLocaleName) {
    // With neither mark in the name, find_first_of gives npos and substr keeps it whole.
    const std::string name = posixLocaleName.substr(0, posixLocaleName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return icu::Locale::getRoot();
    }
    // ICU falls back to its default locale when it has nothing for the language; it says so.
    UErrorCode status = U_ZERO_ERROR;
    // The bundle is opened only for its status. Falling back from a region to its language is
    // accepted; falling back to the default locale is not.
    UResourceBundle *bundle = ures_open(nullptr, name.c_str(), &status);
    ures_close(bundle);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) {
        return icu::Locale::getRoot();
    }
    return icu::Locale(name.c_str());
}

icu::Locale InstalledTimeLocale(const std::string &posixLocaleName) {
    // This locale only tests whether the system has the name installed, and is freed unused.
    const locale_t time = newlocale(LC_TIME_MASK, posixLocaleName.c_str(), nullptr);
    if (time == nullptr) {
        return icu::Locale::getRoot();
    }
    freelocale(time);
    return IcuLocaleFor(posixLocaleName);
}

std::unique_ptr<DateTimeForms> DateTimeForms::make(const icu::Locale &locale,
                                                   const IcuDateFormatMaker &makeFormat) {
    using Style = icu::DateFormat::EStyle;
    std::unique_ptr<icu::DateFormat> shortDate =
        InUtc(makeFormat(Style::kShort, Style::kNone, locale));
    std::unique_ptr<icu::DateFormat> longTime =
        InUtc(makeFormat(Style::kNone, Style::kMedium, locale));
    // Both forms are needed; if just one was made, its unique_ptr frees it on return.
    if (shortDate == nullptr || longTime == nullptr) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<DateTimeForms>(
        new DateTimeForms(std::move(shortDate), std::move(longTime)));
}

DateTimeForms::DateTimeForms(std::unique_ptr<icu::DateFormat> shortDate,
                             std::unique_ptr<icu::DateFormat> longTime)
    : shortDate_(std::move(shortDate)), longTime_(std::move(longTime)) {}

std::string DateTimeForms::shortDate(std::chrono::local_seconds when) const {
    return FormatWallClock(*shortDate_, when);
}

std::string DateTimeForms::longTime(std::chrono::local_seconds when) const {
    return FormatWallClock(*longTime_, when);
}

} // namespace tinctara
