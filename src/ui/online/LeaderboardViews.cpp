/*
 * Fills list elements from leaderboard data: one view for a player's entry, another for a
 * leaderboard's title. The lists call the set-up methods with a handle, and the views copy texts
 * into their labels at that moment, so a later change in the data shows only after another set-up.
 */
#include "ui/online/LeaderboardViews.h"

#include "foundation/promises/MapResult.h"

namespace CorvexFramework::Utils::UI {

namespace {

/// The entry goes on owning the picture.
IPromise<Ref<Texture>> AvatarOf(const LeaderboardPlayerEntry& entry) {
    if (!entry.Avatar)
        return {};
    // Turns the promise of a shared picture into one of a plain handle, which is what the image
    // widget takes.
    return MapResult<Ref<Texture>>(
        entry.Avatar, [](const std::shared_ptr<Texture>& picture) { return picture.get(); });
}

} // namespace

void LeaderboardEntryView::Describe(TypeBuilder<LeaderboardEntryView>& type) {
    type.Base<Element>()
        .Field("displayName", &LeaderboardEntryView::displayName)
        .Field("position", &LeaderboardEntryView::position)
        .Field("score", &LeaderboardEntryView::score)
        .Field("avatar", &LeaderboardEntryView::avatar)
        .Field("valueIcon", &LeaderboardEntryView::valueIcon)
        .Field("namePlaceholder", &LeaderboardEntryView::namePlaceholder);
}

void LeaderboardEntryView::OnSetUp(const Ref<LeaderboardPlayerEntry>& entry) {
    if (!entry)
        return;
    displayName->SetText(entry->DisplayName);
    // Switched both ways, since a view may be set up again: after a nameless player, one with a
    // name must turn the placeholder off.
    if (namePlaceholder)
        namePlaceholder->SetActive(entry->DisplayName.empty());
    position->SetText(std::to_string(entry->Position));
    score->SetText(entry->Score.ToString());
    if (avatar)
        avatar->SetUp(AvatarOf(*entry));
    if (valueIcon && entry->ValueIcon)
        valueIcon->SetSprite(entry->ValueIcon);
}

void LeaderboardButton::Describe(TypeBuilder<LeaderboardButton>& type) {
    type.Base<Element>().Field("nameText", &LeaderboardButton::nameText);
}

void LeaderboardButton::OnSetUp(const Ref<ILeaderboard>& leaderboard) {
    nameText->SetKey(leaderboard ? leaderboard->GetTitle() : "");
}

} // namespace CorvexFramework::Utils::UI
