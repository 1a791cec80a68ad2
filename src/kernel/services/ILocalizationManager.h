#pragma once

#include "kernel/module/IModule.h"

namespace Platform {
class Sprite;
enum class SystemLanguage;
} // namespace Platform

namespace CorvexFramework::Core {

class INetworkManager;

/// Turns keys into texts of the player's language.
class ILocalizationManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ILocalizationManager>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    /// In the order in which they are offered.
    virtual std::vector<SystemLanguage> GetAvailableLanguages() const = 0;
    virtual SystemLanguage CurrentLanguage() const = 0;
    /// In the current language, else in the fallback language, else the trimmed key itself.
    virtual std::string GetText(const std::string& key) = 0;
    /// Fills the text's "{0}", "{1}"... with `args`.
    virtual std::string GetText(const std::string& key, const std::vector<std::string>& args) = 0;
    /// Raises OnLanguageChanged, then stores the choice.
    virtual void SetLanguage(SystemLanguage language) = 0;
    /// The text of the published sheet.
    virtual IPromise<std::string> Download(INetworkManager& networkManager) = 0;
    virtual Ref<Sprite> GetLanguageIcon(SystemLanguage language) const = 0;

    Event<> OnLanguageChanged;
};

} // namespace CorvexFramework::Core
