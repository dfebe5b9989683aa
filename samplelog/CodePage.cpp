#include "samplelog/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <langinfo.h>
#include <locale.h>

#include <memory>

namespace tinctara {

namespace {

struct ConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};

} // namespace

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
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(
        ucnv_open(codePageName.c_str(), &status));
    if (U_FAILURE(status)) {
        // Writing the comment in UTF-8 beats failing the write or dropping it.
        return std::string(utf8);
    }
    // Without this the substitute would be the code page's own, often the control code SUB.
    ucnv_setSubstString(converter.get(), u"?", 1, &status);

    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter.get(), nullptr, 0, text.getBuffer(), text.length(), &status);
    std::string bytes(static_cast<size_t>(length), '\0');
    status = U_ZERO_ERROR;
    ucnv_fromUChars(converter.get(), bytes.data(), length, text.getBuffer(), text.length(),
                    &status);
    return bytes;
}

} // namespace tinctara
