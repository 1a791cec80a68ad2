#include "backend/account/PlayfabProfile.h"

namespace CorvexFramework::Playfab {
namespace {

/// The backend leaves out the parts of which it knows nothing yet.
template <class Part>
Part& Present(std::optional<Part>& part) {
    return part ? *part : part.emplace();
}

} // namespace

void PlayfabProfile::Describe(TypeBuilder<PlayfabProfile>& type) {
    type.Base<ICloudProfile>().Field("info", &PlayfabProfile::info);
}

PlayfabProfile::PlayfabProfile(Payload payload, const Ref<INetworkManager>& network)
    : info(std::move(payload)) {
    if (!network || !info.PlayerProfile || info.PlayerProfile->AvatarUrl.empty())
        return;
    network->DownloadImage(info.PlayerProfile->AvatarUrl)
        .Done([avatar = avatar](const std::shared_ptr<Texture>& image) { avatar.Resolve(image); });
}

std::string PlayfabProfile::Id() const {
    return info.PlayerProfile ? info.PlayerProfile->PlayerId : "";
}

std::string PlayfabProfile::DisplayName() const {
    return info.PlayerProfile ? info.PlayerProfile->DisplayName : "";
}

void PlayfabProfile::SetName(const std::string& displayName) {
    Present(info.PlayerProfile).DisplayName = displayName;
}

std::shared_ptr<FacebookProfile> PlayfabProfile::GetFacebookProfile() {
    if (!facebookProfile && LinkedToFacebook()) {
        facebookProfile = std::make_shared<FacebookProfile>();
        facebookProfile->Name =
            Promise<std::string>::Resolved(info.AccountInfo->FacebookInfo->FullName);
    }
    return facebookProfile;
}

bool PlayfabProfile::LinkedToFacebook() const {
    return info.AccountInfo && info.AccountInfo->FacebookInfo &&
           !info.AccountInfo->FacebookInfo->FacebookId.empty();
}

void PlayfabProfile::LinkFacebookProfile(std::shared_ptr<FacebookProfile> linked) {
    facebookProfile = std::move(linked);
    Present(info.AccountInfo).FacebookInfo = UserFacebookInfo{facebookProfile->Id, ""};
    if (!facebookProfile->Name)
        return;
    facebookProfile->Name.Done(this, [this, id = facebookProfile->Id](const std::string& name) {
        std::optional<UserFacebookInfo>& facebook = info.AccountInfo->FacebookInfo;
        if (facebook && facebook->FacebookId == id)
            facebook->FullName = name;
    });
}

void PlayfabProfile::UnlinkFacebookProfile() {
    if (info.AccountInfo)
        info.AccountInfo->FacebookInfo.reset();
    facebookProfile.reset();
}

} // namespace CorvexFramework::Playfab
