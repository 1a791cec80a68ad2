#pragma once

#include "platform/base/Event.h"
#include "platform/scene/assets/Asset.h"

namespace Platform {

/// What the store knows of the link that led to the installation.
struct ReferrerReport {
    static void Describe(TypeBuilder<ReferrerReport>& type);

    std::string referrer;
    /// In Unix seconds.
    std::int64_t clickTime = 0, installTime = 0;
    bool isException = false;
    std::string error;
};

/// The stand-in's answer.
class ReferrerSettings final : public Asset {
public:
    static constexpr const char* AssetPath = "Configs/ReferrerSettings";

    static void Describe(TypeBuilder<ReferrerSettings>& type);

    ReferrerReport report;
};

/// Stands in for the store's install-referrer service. Reach it as `Service<ReferrerSdk>()`.
class ReferrerSdk : public virtual Object {
public:
    ReferrerSdk();

    /// Reports once, at the start of the next frame. Without settings the referrer is empty.
    void Fetch(Callback<const ReferrerReport&> onReport);

private:
    void Report();

    Event<const ReferrerReport&> waiting;
};

} // namespace Platform
