#pragma once

#include <unicode/datefmt.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tinctara {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char *(const char *)>;

// The name of the locale that governs time, as POSIX has it: the first of LC_ALL, LC_TIME and
// LANG that is set and not empty, else "C".
std::string TimeLocaleName(const EnvironmentLookup &lookup);

// TimeLocaleName of this process's environment.
std::string UserTimeLocaleName();

// ICU's locale for a POSIX locale name: "ja_JP.UTF-8" and "de_DE@euro" lose their codeset and
// modifier. "C", "POSIX" and languages ICU has no data for take the root locale, never ICU's
// default locale, which follows variables of its own.
icu::Locale IcuLocaleFor(const std::string &posixLocaleName);

// IcuLocaleFor the time locale, where the system has it installed; the root locale where not,
// as the C library itself then works in "C".
icu::Locale InstalledTimeLocale(const std::string &posixLocaleName);

// ICU's DateFormat::createDateTimeInstance, or a test's stand-in that fails as ICU can.
using IcuDateFormatMaker = std::function<icu::DateFormat *(
    icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle, const icu::Locale &)>;

// The locale's short date form and long time form, CLDR's short date and medium time patterns
// (seconds, no time zone), as UTF-8 text. The no-break spaces U+00A0 and U+202F that CLDR puts
// in some forms come out as plain spaces: readers of the log expect those, and an 8-bit code
// page has no narrow no-break space.
class DateTimeForms {
public:
    // Null when ICU gives no formats for the locale.
    static std::unique_ptr<DateTimeForms>
    make(const icu::Locale &locale,
         const IcuDateFormatMaker &makeFormat = icu::DateFormat::createDateTimeInstance);

    std::string shortDate(std::chrono::local_seconds when) const;
    std::string longTime(std::chrono::local_seconds when) const;

private:
    DateTimeForms(std::unique_ptr<icu::DateFormat> shortDate,
                  std::unique_ptr<icu::DateFormat> longTime);

    std::unique_ptr<icu::DateFormat> shortDate_;
    std::unique_ptr<icu::DateFormat> longTime_;
};

} // namespace tinctara
