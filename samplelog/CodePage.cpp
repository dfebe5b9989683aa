#include "CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <langinfo.h>
#include <locale.h>

#include <memory>

namespace tinctara {

namespace {

using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Null for a code page ICU does not know.
Converter OpenConverter(const std::string &codePageName) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(codePageName.c_str(), &status));
    return U_FAILURE(status) ? nullptr : std::move(converter);
}

// The text in the converter's code page; status fails where the converter's callback stops.
std::string Encode(UConverter *converter, std::string_view utf8, UErrorCode &status) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter, nullptr, 0, text.getBuffer(), text.length(), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    status = U_ZERO_ERROR;
    ucnv_fromUChars(converter, bytes.data(), length, text.getBuffer(), text.length(), &status);
    return bytes;
}

} // namespace

void ConverterCloser::operator()(UConverter *converter) const {
    ucnv_close(converter);
}

std::string CodePageOfLocale(const std::string &localeName) {
    const locale_t ctype = newlocale(LC_CTYPE_MASK, localeName.c_str(), nullptr);
    if (ctype == nullptr) {
        return {};
    }
    std::string name = nl_langinfo_l(CODESET, ctype);
    freelocale(ctype);
    return name;
}

std::string LocaleCodePageName() {
    const std::string name = CodePageOfLocale("");
    return name.empty() ? CodePageOfLocale("C") : name;
}

std::string EncodeToCodePage(std::string_view utf8, const std::string &codePageName) {
    const Converter converter = OpenConverter(codePageName);
    if (converter == nullptr) {
        // Writing the comment in UTF-8 beats failing the write or dropping it.
        return std::string(utf8);
    }
    // Without this the substitute would be the code page's own, often the control code SUB.
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstString(converter.get(), u"?", 1, &status);
    return Encode(converter.get(), utf8, status);
}

bool CodePageHolds(std::string_view utf8, const std::string &codePageName) {
    const Converter converter = OpenConverter(codePageName);
    if (converter == nullptr) {
        return true; // EncodeToCodePage leaves such text in UTF-8, whole
    }
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    Encode(converter.get(), utf8, status);
    return U_SUCCESS(status);
}

CodePageDecoder::CodePageDecoder(const std::string &codePageName)
    : converter_(OpenConverter(codePageName)) {}

std::u16string CodePageDecoder::toUtf16(std::string_view bytes) const {
    const auto length = static_cast<int32_t>(bytes.size());
    // No character takes more UTF-16 units than the bytes that spell it.
    std::u16string text(bytes.size(), u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto capacity = static_cast<int32_t>(text.size());
        UErrorCode status = U_ZERO_ERROR;
        int32_t units = 0;
        if (converter_ == nullptr) {
            u_strFromUTF8WithSub(text.data(), capacity, &units, bytes.data(), length, 0xFFFD,
                                 nullptr, &status);
        } else {
            units = ucnv_toUChars(converter_.get(), text.data(), capacity, bytes.data(), length,
                                  &status);
        }
        // A code page whose one byte stands for more than one character needs more room.
        text.resize(static_cast<size_t>(units));
        if (status != U_BUFFER_OVERFLOW_ERROR) {
            break;
        }
    }
    return text;
}

std::string CodePageDecoder::toUtf8(std::string_view bytes) const {
    const std::u16string text = toUtf16(bytes);
    std::string utf8;
    icu::UnicodeString(false, text.data(), static_cast<int32_t>(text.size())).toUTF8String(utf8);
    return utf8;
}

} // namespace tinctara
