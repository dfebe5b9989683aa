/*
 * Turns two colours and a comment into one encoded record and appends it to a log. AppendFile adds
 * the file's name to whatever reason appendRecord gives. Locale names and date forms are filled in
 * on first use, in mutable members without a lock, so calls on one writer must not overlap
 * although AppendFile is const.
 */
#include "SampleLogWriter.h"

#include "AppendInOneWrite.h"
#include "CodePage.h"
#include "DateTimeForms.h"
#include "SampleLogRecord.h"

#include <utility>

namespace tinctara {

namespace {

std::unique_ptr<DateTimeForms> InstalledLocaleForms(const std::string &posixLocaleName) {
    return DateTimeForms::make(InstalledTimeLocale(posixLocaleName));
}

} // namespace

// Both names stay unset here, which is what makes timeLocaleName and codePageName ask the locale
// later.
SampleLogWriter::SampleLogWriter() : clock_(SystemLocalNow), makeForms_(InstalledLocaleForms) {}

SampleLogWriter::SampleLogWriter(LocalClock clock, const std::string &timeLocaleName,
                                 std::string codePageName)
    : SampleLogWriter(std::move(clock), timeLocaleName, std::move(codePageName),
                      InstalledLocaleForms) {}

SampleLogWriter::SampleLogWriter(LocalClock clock, const std::string &timeLocaleName,
                                 std::string codePageName, DateTimeFormsMaker makeForms)
    : clock_(std::move(clock)), timeLocaleName_(timeLocaleName),
      codePageName_(std::move(codePageName)), makeForms_(std::move(makeForms)) {}

// Defaulted here, where DateTimeForms is a complete type, as unique_ptr needs to delete one.
SampleLogWriter::SampleLogWriter(SampleLogWriter &&) noexcept = default;
SampleLogWriter &SampleLogWriter::operator=(SampleLogWriter &&) noexcept = default;
SampleLogWriter::~SampleLogWriter() = default;

std::optional<SampleLogFailure>
SampleLogWriter::AppendFile(const ColorState &state, std::string_view comment,
                            const std::string &SampleLogFilename) const {
    const std::optional<LogFailureReason> reason = appendRecord(state, comment, SampleLogFilename);
    if (!reason) {
        return std::nullopt;
    }
    return SampleLogFailure{SampleLogFilename, *reason};
}

std::optional<LogFailureReason>
SampleLogWriter::appendRecord(const ColorState &state, std::string_view comment,
                              const std::string &SampleLogFilename) const {
    static constexpr LogFailureReason NoForms{.cause = LogFailureReason::Cause::NoDateTimeForms};
    // Fetched before anything is composed, so without forms the log is not touched.
    const DateTimeForms *forms = madeForms(forms_, timeLocaleName());
    if (forms == nullptr) {
        return NoForms;
    }
    // One reading of the clock gives date and time of the same instant, also across midnight.
    const std::chrono::local_seconds now = clock_();
    std::string date = forms->shortDate(now);
    std::string time = forms->longTime(now);
    // A date or time of "?" tells nobody anything; root's year-month-day and 24-hour time fit
    // every code page. Both change together, so that the two read in one convention.
    if (!CodePageHolds(date + time, codePageName())) {
        // Under ISO-8859-1 a date containing 年 leads here and replaces a time of plain digits as
        // well.
        const DateTimeForms *root = madeForms(rootForms_, "C");
        if (root == nullptr) {
            return NoForms;
        }
        // The same reading of the clock is formatted again, so the record keeps its instant.
        date = root->shortDate(now);
        time = root->longTime(now);
    }
    // Composed in UTF-8 and encoded as a whole, so the append gets the complete record in a single
    // call.
    const std::string record = ComposeRecord(state, comment, date, time);
    return AppendInOneWrite(SampleLogFilename, EncodeToCodePage(record, codePageName()));
}

const std::string &SampleLogWriter::timeLocaleName() const {
    if (!timeLocaleName_) {
        timeLocaleName_ = UserTimeLocaleName();
    }
    return *timeLocaleName_;
}

const std::string &SampleLogWriter::codePageName() const {
    if (!codePageName_) {
        codePageName_ = LocaleCodePageName();
    }
    return *codePageName_;
}

// Each slot must be used with one locale name only, since a filled slot ignores the name. A null
// result is not remembered: the next record tries again.
const DateTimeForms *SampleLogWriter::madeForms(std::unique_ptr<DateTimeForms> &made,
                                                const std::string &posixLocaleName) const {
    if (made == nullptr) {
        made = makeForms_(posixLocaleName);
    }
    return made.get();
}

} // namespace tinctara
