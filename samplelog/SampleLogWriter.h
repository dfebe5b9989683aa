#pragma once

#include "LocalClock.h"
#include "SampleLogFailure.h"
#include "model/ColorState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tinctara {

// Its ICU headers stay out of everything that includes this one.
class DateTimeForms;

// The date and time forms of a POSIX locale name, null when ICU has none for it.
using DateTimeFormsMaker =
    std::function<std::unique_ptr<DateTimeForms>(const std::string &posixLocaleName)>;

// Appends the record of both colours, a comment and the date and time to a sample log.
class SampleLogWriter {
public:
    // The system clock, the locale that governs time and the LC_CTYPE locale's code page, both
    // read at the first record: a session that never writes the log asks nothing of the locale.
    SampleLogWriter();
    // timeLocaleName is a POSIX locale name such as "ja_JP.UTF-8"; codePageName a character set
    // name such as "UTF-8" or "ISO-8859-1". The time locale counts only where it is installed.
    SampleLogWriter(LocalClock clock, const std::string &timeLocaleName, std::string codePageName);
    // makeForms stands in for ICU's forms of an installed locale, so that a test can make
    // ICU fail or hand over a locale the system lacks.
    SampleLogWriter(LocalClock clock, const std::string &timeLocaleName, std::string codePageName,
                    DateTimeFormsMaker makeForms);
    SampleLogWriter(SampleLogWriter &&) noexcept;
    SampleLogWriter &operator=(SampleLogWriter &&) noexcept;
    ~SampleLogWriter();

    // Appends one record, composed now, to SampleLogFilename; comment is UTF-8 as typed.
    // Returns nothing on success, otherwise the file and why it could not be written.
    std::optional<SampleLogFailure> AppendFile(const ColorState &state, std::string_view comment,
                                               const std::string &SampleLogFilename) const;

private:
    // Why no record went into the file, or nothing.
    std::optional<LogFailureReason> appendRecord(const ColorState &state, std::string_view comment,
                                                 const std::string &SampleLogFilename) const;
    // The forms of the locale, made at their first use and kept; null when ICU has none.
    const DateTimeForms *madeForms(std::unique_ptr<DateTimeForms> &made,
                                   const std::string &posixLocaleName) const;

    // The names given, or the user's locale's once read.
    const std::string &timeLocaleName() const;
    const std::string &codePageName() const;

    LocalClock clock_;
    mutable std::optional<std::string> timeLocaleName_;
    mutable std::optional<std::string> codePageName_;
    DateTimeFormsMaker makeForms_;
    // Made at the first record: loading ICU's formats costs start-up time and memory that a
    // session which never writes the log should not pay. The root forms stand in where the
    // code page cannot hold the locale's.
    mutable std::unique_ptr<DateTimeForms> forms_;
    mutable std::unique_ptr<DateTimeForms> rootForms_;
};

} // namespace tinctara
