#include "samplelog/SampleLogWriter.h"

#include "samplelog/AppendInOneWrite.h"
#include "samplelog/CodePage.h"
#include "samplelog/DateTimeForms.h"
#include "samplelog/SampleLogRecord.h"

#include <utility>

namespace tinctara {

SampleLogWriter::SampleLogWriter()
    : SampleLogWriter(SystemLocalNow, UserTimeLocaleName(), LocaleCodePageName()) {}

SampleLogWriter::SampleLogWriter(LocalClock clock, const std::string &timeLocaleName,
                                 std::string codePageName)
    : clock_(std::move(clock)), timeLocaleName_(timeLocaleName),
      codePageName_(std::move(codePageName)) {}

SampleLogWriter::SampleLogWriter(SampleLogWriter &&) noexcept = default;
SampleLogWriter &SampleLogWriter::operator=(SampleLogWriter &&) noexcept = default;
SampleLogWriter::~SampleLogWriter() = default;

std::string SampleLogWriter::AppendFile(const ColorState &state, std::string_view comment,
                                        const std::string &SampleLogFilename) const {
    if (forms_ == nullptr) {
        forms_ = std::make_unique<DateTimeForms>(timeLocaleName_);
    }
    // One reading of the clock gives date and time of the same instant, also across midnight.
    const std::chrono::local_seconds now = clock_();
    const std::string record =
        ComposeRecord(state, comment, forms_->ShortDate(now), forms_->LongTime(now));
    const std::string reason =
        AppendInOneWrite(SampleLogFilename, EncodeToCodePage(record, codePageName_));
    return reason.empty() ? reason : AppendFailureMessage(SampleLogFilename, reason);
}

} // namespace tinctara
