#pragma once

#include "kernel/services/cloud/ICloudLeaderboards.h"
#include "ui/lists/Element.h"
#include "ui/widgets/DownloadabeRawImage.h"
#include "ui/widgets/LocalizedText.h"

namespace CorvexFramework::Utils::UI {

/// One row of a leaderboard. An empty handle leaves it as it is.
class LeaderboardEntryView final : public ElementFor<Ref<LeaderboardPlayerEntry>> {
public:
    static void Describe(TypeBuilder<LeaderboardEntryView>& type);

private:
    void OnClicked() override {}
    void OnSetUp(const Ref<LeaderboardPlayerEntry>& entry) override;

    Ref<Label> displayName, position, score;
    // These are optional.
    Ref<DownloadabeRawImage> avatar;
    Ref<Image> valueIcon;
    /// Stands in for the name of a player who has chosen none.
    Ref<SceneObject> namePlaceholder;
};

/// A leaderboard's title, for a list of leaderboards.
class LeaderboardButton final : public ElementFor<Ref<ILeaderboard>> {
public:
    static void Describe(TypeBuilder<LeaderboardButton>& type);

private:
    void OnClicked() override {}
    void OnSetUp(const Ref<ILeaderboard>& leaderboard) override;

    Ref<LocalizedText> nameText;
};

} // namespace CorvexFramework::Utils::UI
