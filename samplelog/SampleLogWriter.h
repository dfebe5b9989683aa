#pragma once

#include "model/ColorState.h"
#include "samplelog/LocalClock.h"

#include <memory>
#include <string>
#include <string_view>

namespace tinctara {

// Its ICU headers stay out of everything that includes this one.
class DateTimeForms;

// Appends the record of both colours, a comment and the date and time to a sample log.
class SampleLogWriter {
public:
    // The system clock, the locale that governs time and the LC_CTYPE locale's code page.
    SampleLogWriter();
    // timeLocaleName is a POSIX locale name such as "ja_JP.UTF-8"; codePageName a character set
    // name such as "UTF-8" or "ISO-8859-1".
    SampleLogWriter(LocalClock clock, const std::string &timeLocaleName, std::string codePageName);
    SampleLogWriter(SampleLogWriter &&) noexcept;
    SampleLogWriter &operator=(SampleLogWriter &&) noexcept;
    ~SampleLogWriter();

    // Appends one record, composed now, to SampleLogFilename; comment is UTF-8 as typed.
    // Returns the empty string on success, otherwise the one-line message to show the user.
    std::string AppendFile(const ColorState &state, std::string_view comment,
                           const std::string &SampleLogFilename) const;

private:
    LocalClock clock_;
    std::string timeLocaleName_;
    std::string codePageName_;
    // Made at the first record: loading ICU's formats costs start-up time and memory that a
    // session which never writes the log should not pay.
    mutable std::unique_ptr<DateTimeForms> forms_;
};

} // namespace tinctara
