/*
 * Carries gold and best distance between the game's Inventory and a cloud save. Capture must run
 * before an upload, and Restore writes the stored values back.
 */
#include "showcase/ShowcaseSave.h"

#include "game/economy/Inventory.h"

namespace Vaultrix::Showcase {

using Scripts::Inventory;

void ShowcaseSave::Describe(TypeBuilder<ShowcaseSave>& type) {
    type.Base<ICloudSave>()
        .Field("gold", &ShowcaseSave::gold)
        .Field("bestDistance", &ShowcaseSave::bestDistance)
        .Field("timestamp", &ShowcaseSave::timestamp);
}

void ShowcaseSave::Capture() {
    gold = Inventory::Instance().Gold();
    bestDistance = Inventory::Instance().BestResult();
    timestamp = GetClock().UnixSeconds();
}

void ShowcaseSave::Restore() const {
    Inventory& inventory = Inventory::Instance();
    // Inventory takes a change rather than a total: with 50 saved and 80 in hand, the change is
    // -30. The saturating subtraction keeps extreme values from overflowing.
    inventory.AffectGold(SaturatingSubtract(gold, inventory.Gold()));
    inventory.SetBestResult(bestDistance);
}

std::vector<std::pair<std::string, std::string>> ShowcaseSave::GetValuesDescription() const {
    // Rounded for display only; the field keeps its fraction.
    return {{"#leaderboard_gold", std::to_string(gold)},
            {"#leaderboard_distance", std::to_string(RoundToInt(bestDistance))}};
}

} // namespace Vaultrix::Showcase
