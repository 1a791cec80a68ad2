/*
 * Ties the settings' fields to the names under which they are described. Each name is a string
 * apart from the C++ member, so renaming a member must leave its string alone, unusual spelling
 * included.
 */
#include "modules/localization/LocalizationConfig.h"

#include "platform/graphics/pictures/Sprite.h"

namespace CorvexFramework::Localization {

void LocalizationConfig::Language::Describe(TypeBuilder<Language>& type) {
    type.Field("language", &Language::language).Field("icon", &Language::icon);
}

void LocalizationConfig::Describe(TypeBuilder<LocalizationConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("publishedGoogleSheetUrl", &LocalizationConfig::publishedGoogleSheetUrl)
        .Field("fallbackLanguage", &LocalizationConfig::fallbackLanguage)
        .Field("extention", &LocalizationConfig::extention)
        .Field("availableLanguages", &LocalizationConfig::availableLanguages);
}

} // namespace CorvexFramework::Localization
