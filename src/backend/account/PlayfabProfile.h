#pragma once

#include "backend/Playfab.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/cloud/ICloudAuthentication.h"

namespace CorvexFramework::Playfab {

/// The player as the last login described them. Later changes are not written to the stored record.
class PlayfabProfile final : public ICloudProfile {
public:
    using Payload = GetPlayerCombinedInfoResultPayload;

    static void Describe(TypeBuilder<PlayfabProfile>& type);

    /// For reading a stored record, whose avatar never arrives.
    PlayfabProfile() = default;
    /// Starts the avatar's download.
    PlayfabProfile(Payload payload, const Ref<INetworkManager>& network);

    std::string Id() const override;
    std::string DisplayName() const override;
    std::shared_ptr<FacebookProfile> GetFacebookProfile() override;
    IPromise<std::shared_ptr<Texture>> Avatar() const override { return avatar; }
    void UnlinkFacebookProfile() override;
    bool LinkedToFacebook() const override;
    void LinkFacebookProfile(std::shared_ptr<FacebookProfile> linked) override;

    void SetName(const std::string& displayName);

private:
    Payload info;
    Promise<std::shared_ptr<Texture>> avatar = Promise<std::shared_ptr<Texture>>::Create();
    std::shared_ptr<FacebookProfile> facebookProfile;
};

} // namespace CorvexFramework::Playfab
