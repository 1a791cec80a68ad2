#include "platform/device/Device.h"

#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Http.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace Platform {
namespace {

SystemLanguage ReadSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

std::string NewHexIdentifier() {
    return Crypto::ToHex(Crypto::RandomBytes(16));
}

std::string NewUuid() {
    const std::string hex = NewHexIdentifier();
    return fmt::format("{}-{}-4{}-a{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(13, 3),
                       hex.substr(17, 3), hex.substr(20));
}

/// The text in `file`, which is first made when there is none.
std::string KeptIdentifier(const std::filesystem::path& file, std::string (*make)()) {
    std::string kept(Text::Trim(Files::Read(file).value_or("")));
    if (kept.empty()) {
        kept = make();
        Log::Guard([&] { Files::Write(file, kept + "\n"); });
    }
    return kept;
}

bool IsSafeToOpen(const std::string& url) {
    const std::string lowered = Text::ToLower(url);
    return std::ranges::any_of(std::array{"http://", "https://", "mailto:", "market://"},
                               [&](const char* scheme) { return lowered.starts_with(scheme); });
}

std::string FileUrl(const std::filesystem::path& file) {
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    return "file://" + Text::Replace(Text::UrlEncode(path), "%2F", "/");
}

/// The address of the web page that "{assets}/<path>.html#<section>" names; none for any other
/// link, and for a page that is not there.
std::optional<std::string> PackagedPage(std::string_view url) {
    constexpr std::string_view Prefix = "{assets}/";
    if (!url.starts_with(Prefix))
        return std::nullopt;
    url.remove_prefix(Prefix.size());
    const std::string_view page = url.substr(0, url.find('#'));
    if (!Files::StaysInside(page) || !page.ends_with(".html"))
        return std::nullopt;

    const std::string section =
        page == url ? "" : "#" + Text::UrlEncode(url.substr(page.size() + 1));
    const auto& folders = Engine::Current().options.assetFolders;
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (std::error_code unreachable; is_regular_file(*folder / page, unreachable))
            return FileUrl(*folder / page) + section;
    }
    return std::nullopt;
}

} // namespace

Device::Device() : language(ReadSystemLanguage()), version(VAULTRIX_VERSION) {
    utsname system{};
    uname(&system);
    model = fmt::format("PC ({})", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    Engine::Current().At(FramePhase::Requests).Add(this, &Device::AnswerRequests);
}

const std::filesystem::path& Device::DataFolder() const {
    return Engine::Current().options.dataFolder;
}

std::string Device::Identifier() {
    if (identifier.empty())
        identifier = KeptIdentifier(DataFolder() / "device-id.txt", NewHexIdentifier);
    return identifier;
}

void Device::RequestAdvertisingIdentifier(Callback<const AdvertisingInfo&> answer) {
    if (advertisingIdentifier.empty())
        advertisingIdentifier = KeptIdentifier(DataFolder() / "advertising-id.txt", NewUuid);
    advertisingRequests.push_back(std::move(answer));
}

void Device::AnswerRequests() {
    for (const auto& answer : std::exchange(advertisingRequests, {})) {
        const AdvertisingInfo info =
            hasAdvertisingIdentifier
                ? AdvertisingInfo{advertisingIdentifier, true, ""}
                : AdvertisingInfo{"", false, "The device has no advertising identifier"};
        Log::Guard([&] { answer(info); });
    }
}

bool Device::IsInternetReachable() const {
    return !Service<Http>().IsOffline();
}

void Device::OpenUrl(const std::string& url) const {
    const std::string address = Service<Http>().Resolve(url);
    if (IsSafeToOpen(address))
        urlOpener(address);
    else if (const std::optional<std::string> page = PackagedPage(url))
        urlOpener(*page);
    else
        Log::Warning("Will not open \"{}\": it is no web, mail or store link, and no packaged page",
                     url);
}

void Device::SetClipboard(const std::string& text) const {
    clipboardWriter(text);
}

void Device::Vibrate(std::int64_t milliseconds) const {
    Vibrate({0, milliseconds}, -1);
}

void Device::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) const {
    OnVibrated.Invoke(pattern, repeat);
}

} // namespace Platform
