#pragma once

#include "platform/device/SystemLanguage.h"
#include "platform/scene/Engine.h"

namespace Platform {

struct AdvertisingInfo {
    /// Empty when there is none; `error` then says why.
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};

/// What the device and the installed application say of themselves, and what they can be asked to
/// do. Reach it as `Service<Device>()`.
class Device : public virtual Object {
public:
    Device();

    // Read from the system; a host or a test may overwrite them before the application boots.
    std::string model;
    std::string operatingSystem;
    SystemLanguage language;
    std::string applicationIdentifier = "com.corvex.vaultrix";
    std::string productName = "Vaultrix";
    std::string version;
    /// True inside an authoring tool, which no host of ours is.
    bool isEditor = false;
    /// False for a device that refuses to give an advertising identifier.
    bool hasAdvertisingIdentifier = true;

    // The host installs these. Without them nothing opens and nothing is copied.
    Callback<const std::string&> urlOpener;
    Callback<const std::string&> clipboardWriter;

    /// Stands in for the vibrator: each pattern that is played, with its repeat index.
    Event<const std::vector<std::int64_t>&, int> OnVibrated;

    /// Where files that outlive the process are kept.
    const std::filesystem::path& DataFolder() const;

    /// 32 random hexadecimal digits, the same for as long as the data folder lasts.
    std::string Identifier();
    /// Answers at the start of the next frame, with a random UUID that lasts as long.
    void RequestAdvertisingIdentifier(Callback<const AdvertisingInfo&> answer);

    bool IsInternetReachable() const;

    /// Takes web, mail and store links and "{assets}/<path>.html"; others could start a program.
    void OpenUrl(const std::string& url) const;

    void SetClipboard(const std::string& text) const;

    void Vibrate(std::int64_t milliseconds) const;
    /// `pattern` is milliseconds off and on by turns; it repeats from index `repeat`, unless -1.
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) const;

private:
    void AnswerRequests();

    std::string identifier, advertisingIdentifier;
    std::vector<Callback<const AdvertisingInfo&>> advertisingRequests;
};

} // namespace Platform
