#pragma once

#include "game/common/Namespace.h"
#include "kernel/services/cloud/ICloudAuthentication.h"

namespace Vaultrix::Showcase {

/// A small cloud save: the player's gold and best distance.
class ShowcaseSave final : public CorvexFramework::Core::ICloudSave {
public:
    static void Describe(TypeBuilder<ShowcaseSave>& type);

    /// Reads the game as it stands.
    void Capture();
    /// Replaces the gold. The best distance only ever grows.
    void Restore() const;

    std::vector<std::pair<std::string, std::string>> GetValuesDescription() const override;
    std::int64_t SaveTimestamp() const override { return timestamp; }

private:
    int gold = 0;
    float bestDistance = 0;
    std::int64_t timestamp = 0;
};

} // namespace Vaultrix::Showcase
