#pragma once

#include "kernel/module/ModuleConfig.h"
#include "platform/device/SystemLanguage.h"

namespace Platform {
class Sprite;
}

namespace CorvexFramework::Localization {

/// What separates a sheet's cells: tabs or commas.
enum class Extention { TSV, CSV };

class LocalizationConfig final : public ModuleConfig {
public:
    struct Language {
        static void Describe(TypeBuilder<Language>& type);

        SystemLanguage language = SystemLanguage::English;
        Ref<Sprite> icon;
    };

    static void Describe(TypeBuilder<LocalizationConfig>& type);

    /// When empty, not even the packaged sheet is read.
    std::string publishedGoogleSheetUrl;
    SystemLanguage fallbackLanguage = SystemLanguage::English;
    Extention extention = Extention::TSV;
    /// Those offered to the player, in order.
    std::vector<Language> availableLanguages;
};

} // namespace CorvexFramework::Localization
