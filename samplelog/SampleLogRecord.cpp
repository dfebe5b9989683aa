/*
 * Lays a record out as text: LogComment reduces the comment to one line, ColourLine forms each of
 * the two colour lines, and ComposeRecord joins them with CR LF.
 */
#include "SampleLogRecord.h"

#include "model/NumberText.h"

#include <algorithm>

namespace tinctara {

namespace {

constexpr std::string_view LineBreak = "\r\n";

// "InClr,255,255,255,16777215,DecHexFFFFFF": the hex text follows its tag with no separator.
std::string ColourLine(std::string_view tag, int16_t red, int16_t green, int16_t blue, double value,
                       std::string_view hexText) {
    std::string line(tag);
    // The braced list keeps its temporary strings alive for the whole loop.
    for (const std::string &number :
         {ComponentText(red), ComponentText(green), ComponentText(blue), ValueText(value)}) {
        line += ',';
        line += number;
    }
    line += ",DecHex";
    line += hexText;
    return line;
}

} // namespace

std::string LogComment(std::string_view comment) {
    std::string text(comment);
    // Replacing comes before trimming, so a line break at either end goes too: "red\r\n" becomes
    // "red", while "a\r\nb" keeps two spaces in the middle.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // A space byte never occurs inside a multi-byte UTF-8 sequence, so trimming bytes is exact.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ComposeRecord(const ColorState &state, std::string_view comment, std::string_view date,
                          std::string_view time) {
    // The previous record already ended its last line, so this break leaves an empty line between
    // records, which is where SampleLogReader can start reading in mid-file.
    std::string record(LineBreak);
    record += LogComment(comment);
    record += ',';
    record += date;
    record += ',';
    record += time;
    record += LineBreak;
    record +=
        ColourLine("InClr", state.InRed, state.InGreen, state.InBlue, state.In1677, state.InFFstr);
    record += LineBreak;
    record += ColourLine("OutClr", state.OutRed, state.OutGreen, state.OutBlue, state.Out1677,
                         state.OutFFstr);
    record += LineBreak;
    return record;
}

} // namespace tinctara
