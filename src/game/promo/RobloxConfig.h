#pragma once

#include "platform/scene/assets/Asset.h"

/// Where the promotion lives. Each address may begin with "{backend}".
class RobloxConfig final : public Platform::Asset {
public:
    static void Describe(Platform::TypeBuilder<RobloxConfig>& type) {
        type.Base<Asset>()
            .Field("_configUrl", &RobloxConfig::_configUrl)
            .Field("_groupUrl", &RobloxConfig::_groupUrl)
            .Field("_isInGroupUrl", &RobloxConfig::_isInGroupUrl)
            .Field("_addLoginUrl", &RobloxConfig::_addLoginUrl)
            .Field("TOKEN", &RobloxConfig::TOKEN);
    }

    /// Answers the parameters of OfferManager::InitRobloxStuff.
    const std::string& ConfigUrl() const { return _configUrl; }
    /// The group's page, for the player's browser.
    const std::string& GroupUrl() const { return _groupUrl; }
    /// These two are complete up to the nickname.
    const std::string& IsInGroupUrl() const { return _isInGroupUrl; }
    const std::string& AddLoginUrl() const { return _addLoginUrl; }

    /// The key shared with the promotion's server.
    std::string TOKEN;

private:
    std::string _configUrl, _groupUrl, _isInGroupUrl, _addLoginUrl;
};
