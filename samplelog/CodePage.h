#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UConverter; // ICU's, kept out of everything that includes this header

namespace tinctara {

// The character set of the named locale, as the C library has it ("de_DE" gives "ISO-8859-1");
// the empty name stands for the environment's LC_CTYPE locale (LC_ALL, LC_CTYPE, LANG). Empty
// when that locale is not installed.
std::string CodePageOfLocale(const std::string &localeName);

// The code page of the environment's LC_CTYPE locale, whoever has or has not called setlocale:
// "UTF-8" on most desktops. A locale that is not installed counts as "C", as for the C library.
std::string LocaleCodePageName();

// UTF-8 text as bytes of the named code page, with no byte-order mark. A character the code
// page cannot hold becomes "?". A code page ICU does not know leaves the text in UTF-8.
std::string EncodeToCodePage(std::string_view utf8, const std::string &codePageName);

// Whether EncodeToCodePage writes the text with nothing turned into "?".
bool CodePageHolds(std::string_view utf8, const std::string &codePageName);

struct ConverterCloser {
    void operator()(UConverter *converter) const;
};

// Reads text written in a code page back as UTF-8, with one converter kept for many texts. A
// byte sequence the code page has no character for becomes U+FFFD. A code page ICU does not
// know passes the bytes through, as EncodeToCodePage wrote UTF-8 there.
class CodePageDecoder {
public:
    explicit CodePageDecoder(const std::string &codePageName);

    std::string toUtf8(std::string_view bytes) const;
    // The same as UTF-16 code units, for ICU's own text functions.
    std::u16string toUtf16(std::string_view bytes) const;

private:
    std::unique_ptr<UConverter, ConverterCloser> converter_;
};

} // namespace tinctara
