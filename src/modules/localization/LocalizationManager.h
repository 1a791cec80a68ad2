#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/ILocalizationManager.h"
#include "modules/localization/LocalizationSheet.h"

#include <set>

namespace CorvexFramework::Localization {

/// Starts from the last downloaded sheet, or else the packaged one, and then fetches the published
/// sheet. That only adds what was missing; its other texts take effect at the next start.
class LocalizationManager final : public Module, public ILocalizationManager {
public:
    /// The stored choice.
    struct SelectedLanguage {
        static void Describe(TypeBuilder<SelectedLanguage>& type);

        SystemLanguage language = SystemLanguage::English;
    };

    /// The packaged sheet.
    static constexpr const char* fileName = "localization";

    static void Describe(TypeBuilder<LocalizationManager>& type);

    /// The defaults when the module's link names no settings.
    const LocalizationConfig& Config() const;

    std::vector<SystemLanguage> GetAvailableLanguages() const override;
    SystemLanguage CurrentLanguage() const override { return currentLanguage; }
    std::string GetText(const std::string& key) override;
    std::string GetText(const std::string& key, const std::vector<std::string>& args) override;
    void SetLanguage(SystemLanguage language) override;
    IPromise<std::string> Download(INetworkManager& networkManager) override;
    Ref<Sprite> GetLanguageIcon(SystemLanguage language) const override;

private:
    IPromise<> GetInitPromise() override;
    void ReadDeviceSheet();
    void ChooseLanguage();
    void KeepDownloadedSheet(const std::string& text);
    /// The first text of a key and a language wins.
    void AddTexts(const LocalizationSheet& sheet);

    /// Null, after a warning, when there is none.
    const std::string* FindText(const std::string& key, SystemLanguage language);
    void WarnOnce(const std::string& message);

    std::set<std::string> warnings;
    SystemLanguage currentLanguage = SystemLanguage::English;
    std::map<SystemLanguage, std::unordered_map<std::string, std::string>> dict;
};

} // namespace CorvexFramework::Localization
