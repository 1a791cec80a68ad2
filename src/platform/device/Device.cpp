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
    else
        Log::Warning("Will not open \"{}\": it is no web, mail or store link", url);
}

std::string Device::Clipboard() const {
    return clipboardReader ? clipboardReader() : clipboard;
}

void Device::SetClipboard(const std::string& text) {
    clipboard = text;
    clipboardWriter(text);
}

void Device::Vibrate(std::int64_t milliseconds) const {
    Vibrate({0, milliseconds}, -1);
}

void Device::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) const {
    OnVibrated.Invoke(pattern, repeat);
}

} // namespace Platform
