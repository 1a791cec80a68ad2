/*
 * Gives texts by key in the player's language. The start reads a sheet from the device into dict,
 * chooses the language and begins a download, whose sheet is saved for the next start and merged
 * into dict. GetText looks under the current language, then under the fallback language, and at
 * last returns the key itself, so a missing text is never an error for the caller.
 */
#include "modules/localization/LocalizationManager.h"

#include "kernel/services/INetworkManager.h"
#include "kernel/services/ISerializator.h"
#include "modules/localization/CompositeFormat.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"

namespace CorvexFramework::Localization {
namespace {

constexpr int DownloadTimeoutSeconds = 2;

std::filesystem::path CachedSheetFile() {
    return Service<Device>().DataFolder() / "localization.csv";
}

} // namespace

void LocalizationManager::SelectedLanguage::Describe(TypeBuilder<SelectedLanguage>& type) {
    type.Field("language", &SelectedLanguage::language);
}

void LocalizationManager::Describe(TypeBuilder<LocalizationManager>& type) {
    type.Base<Module>()
        .Base<ILocalizationManager>()
        .Attribute(DependsOn<INetworkManager, ISerializator>())
        .Attribute(Configurable<LocalizationConfig>())
        .Attribute(DefaultModuleAttribute());
}

const LocalizationConfig& LocalizationManager::Config() const {
    return GetModuleConfigOrDefault<LocalizationConfig>();
}

IPromise<> LocalizationManager::GetInitPromise() {
    // Without an address nothing is read: dict stays empty, the language stays English, and
    // GetText answers with the trimmed key.
    if (Config().publishedGoogleSheetUrl.empty()) {
        LogWarning("Cannot download localization, invalid url");
        return Promise<>::Resolved();
    }
    ReadDeviceSheet();
    ChooseLanguage();
    // The promise returned below does not wait for the download, so a slow server does not hold up
    // the start.
    if (const Ref<INetworkManager> network = GetApp().GetModule<INetworkManager>())
        Download(*network).Done(this, &LocalizationManager::KeepDownloadedSheet);
    return Promise<>::Resolved();
}

void LocalizationManager::ReadDeviceSheet() {
    // A missing file becomes an empty text, whose sheet names no language, so the packaged sheet
    // is used instead.
    const LocalizationSheet cached(Files::Read(CachedSheetFile()).value_or(""), Config().extention);
    // In the editor the cached sheet is passed over, so changes to the packaged one show.
    if (cached.NamesALanguage() && !Service<Device>().isEditor)
        return AddTexts(cached);

    const Ref<TextAsset> packaged = GetResources().Load<TextAsset>(fileName);
    if (!packaged)
        LogError("Cannot parse file from resources! Should be inside Resources/localization.csv");
    else if (packaged->text.empty())
        LogError("Invalid google sheet!");
    else
        AddTexts({packaged->text, Config().extention});
}

void LocalizationManager::ChooseLanguage() {
    const Ref<ISerializator> serializator = GetApp().Serializator();
    const Device& device = Service<Device>();
    // A stored choice is set directly, with no event and no saving. When there is none,
    // SetLanguage also stores the language it is given, and later starts take that as the choice.
    if (const auto saved =
            serializator ? serializator->Deserialize<SelectedLanguage>() : std::nullopt)
        currentLanguage = saved->language;
    else
        SetLanguage(device.isEditor ? Config().fallbackLanguage : device.language);
}

void LocalizationManager::KeepDownloadedSheet(const std::string& text) {
    const LocalizationSheet sheet(text, Config().extention);
    // Checked before the write, or an error page would replace a good cached sheet.
    if (!sheet.NamesALanguage())
        return LogError("Invalid google sheet!");
    if (Files::Read(CachedSheetFile()) != text)
        Log::Guard([&] { Files::Write(CachedSheetFile(), text); });
    // Texts already in dict stay: if a key has "Start" there and "Go" in the download, "Start" is
    // shown until the program starts again.
    AddTexts(sheet);
}

void LocalizationManager::AddTexts(const LocalizationSheet& sheet) {
    for (const auto& [key, texts] : sheet.rows) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto& [heading, language] = sheet.columns[i];
            if (!language) {
                LogError("Cannot parse language " + heading);
                continue;
            }
            // The table is made even for an empty cell, so FindText then reports a missing key and
            // not a missing language.
            auto& table = dict[*language];
            // An empty cell is left out, so a later sheet can still fill it and GetText can fall
            // back.
            if (!texts[i].empty())
                table.try_emplace(key, texts[i]);
        }
    }
}

std::vector<SystemLanguage> LocalizationManager::GetAvailableLanguages() const {
    std::vector<SystemLanguage> languages;
    for (const LocalizationConfig::Language& entry : Config().availableLanguages)
        languages.push_back(entry.language);
    return languages;
}

Ref<Sprite> LocalizationManager::GetLanguageIcon(SystemLanguage language) const {
    const auto& entries = Config().availableLanguages;
    const auto entry =
        std::ranges::find(entries, language, &LocalizationConfig::Language::language);
    return entry == entries.end() ? nullptr : entry->icon;
}

std::string LocalizationManager::GetText(const std::string& key) {
    const std::string trimmed(Text::Trim(key));
    if (const std::string* text = FindText(trimmed, currentLanguage))
        return *text;
    WarnOnce(fmt::format("Using fallback language for key <b>{}</b>!", key));
    const std::string* fallback = FindText(trimmed, Config().fallbackLanguage);
    return fallback ? *fallback : trimmed;
}

std::string LocalizationManager::GetText(const std::string& key,
                                         const std::vector<std::string>& args) {
    const std::string text = GetText(key);
    // A text whose places do not fit the arguments is returned unformatted: "{2}" with two
    // arguments stays "{2}".
    const std::optional<std::string> formatted = FormatComposite(text, args);
    if (!formatted)
        LogError(fmt::format("Invalid format for localization key {}!", key));
    return formatted.value_or(text);
}

// The pointer leads into dict and stays good when texts are added, since these maps do not move
// their entries.
const std::string* LocalizationManager::FindText(const std::string& key, SystemLanguage language) {
    const auto table = dict.find(language);
    if (table == dict.end()) {
        WarnOnce(fmt::format("{} is not localized!", EnumName(language)));
        return nullptr;
    }
    if (const auto entry = table->second.find(key); entry != table->second.end())
        return &entry->second;
    WarnOnce(fmt::format("Localization key <b>{}</b> for <b>{}</b> is not localized!", key,
                         EnumName(language)));
    return nullptr;
}

void LocalizationManager::WarnOnce(const std::string& message) {
    if (warnings.insert(message).second)
        LogWarning(message);
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    // Set before the event, so that listeners who ask for texts get the new language.
    currentLanguage = language;
    OnLanguageChanged.Invoke();
    if (const Ref<ISerializator> serializator = GetApp().Serializator())
        serializator->Serialize(SelectedLanguage{currentLanguage}, true);
}

IPromise<std::string> LocalizationManager::Download(INetworkManager& networkManager) {
    return networkManager.Get(Config().publishedGoogleSheetUrl, DownloadTimeoutSeconds);
}

} // namespace CorvexFramework::Localization
