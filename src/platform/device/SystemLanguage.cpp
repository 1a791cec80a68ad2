/*
 * Maps a POSIX locale name to a language by looking it up in a fixed table, with and without its
 * country.
 */
#include "platform/device/SystemLanguage.h"

#include <utility>

namespace Platform {

// The first matching row wins, so the "zh_" rows must stand before plain "zh": for "zh_TW.UTF-8"
// both "zh_TW" and "zh" are looked for, and "zh" placed first would give Chinese.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // clang-format off
    static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"C", English}, {"POSIX", English}, {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque},
        {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan}, {"cs", Czech}, {"da", Danish},
        {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish},
        {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian},
        {"is", Icelandic}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean},
        {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian},
        {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian},
        {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
        {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
        {"uk", Ukrainian}, {"vi", Vietnamese}, {"zh_CN", ChineseSimplified},
        {"zh_SG", ChineseSimplified}, {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional}, {"zh", Chinese}};
    // clang-format on

    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    // Without an underscore find gives npos and the whole text stays, so "sr@latin" is looked up
    // as "sr" both times.
    const std::string_view withoutCountry = withCountry.substr(0, withCountry.find('_'));
    for (const auto& [code, language] : Codes) {
        if (code == withCountry || code == withoutCountry)
            return language;
    }
    // Also the result for an empty name, and for codes in another letter case, since the
    // comparison is exact.
    return Unknown;
}

} // namespace Platform
