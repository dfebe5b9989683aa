#include "samplelog/DateTimeForms.h"

#include <unicode/timezone.h>
#include <unicode/ures.h>

#include <cstdlib>
#include <stdexcept>

namespace tinctara {

namespace {

// The formats run in UTC on wall-clock seconds, so no time zone is applied twice.
std::unique_ptr<icu::DateFormat> InUtc(icu::DateFormat *format) {
    if (format == nullptr) {
        throw std::runtime_error("ICU has no date and time formats");
    }
    format->setTimeZone(*icu::TimeZone::getGMT());
    return std::unique_ptr<icu::DateFormat>(format);
}

std::string FormatWallClock(const icu::DateFormat &format, std::chrono::local_seconds when) {
    const UDate millis = static_cast<UDate>(when.time_since_epoch().count()) * 1000.0;
    icu::UnicodeString text;
    format.format(millis, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string TimeLocaleName(const EnvironmentLookup &lookup) {
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char *value = lookup(variable);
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
    const std::string name = posixLocaleName.substr(0, posixLocaleName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return icu::Locale::getRoot();
    }
    // ICU falls back to its default locale when it has nothing for the language; it says so.
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(nullptr, name.c_str(), &status);
    ures_close(bundle);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) {
        return icu::Locale::getRoot();
    }
    return icu::Locale(name.c_str());
}

DateTimeForms::DateTimeForms(const std::string &posixLocaleName) {
    const icu::Locale locale = IcuLocaleFor(posixLocaleName);
    shortDate_ = InUtc(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    longTime_ = InUtc(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
}

std::string DateTimeForms::ShortDate(std::chrono::local_seconds when) const {
    return FormatWallClock(*shortDate_, when);
}

std::string DateTimeForms::LongTime(std::chrono::local_seconds when) const {
    return FormatWallClock(*longTime_, when);
}

} // namespace tinctara
