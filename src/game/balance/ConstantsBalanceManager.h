#pragma once

#include "game/sheets/SheetAssets.h"

namespace Balance::Constants {

/// Settings from a sheet of names and values. The game reads none of them.
struct ConstantsData {
    static void Describe(Platform::TypeBuilder<ConstantsData>& type);

    std::string UniqueId() const { return Id; }

    std::string Id;
    std::vector<int> FactorCoins;
};

/// Reads "2;5;10" as a list of integers, with 0 for a part that is none.
class FactorCoinsParser final : public CorvexGoogleSheetParser::ICustomStringParser {
public:
    std::optional<Platform::Boxed> TryParse(const std::string& text) const override;
    bool IsOfType(const Platform::Type& type) const override;
};

class ConstantsBalanceManager final
    : public CorvexGoogleSheetParser::SheetSingleton<ConstantsData, ConstantsBalanceManager> {
public:
    static void Describe(Platform::TypeBuilder<ConstantsBalanceManager>& type);

    std::string ResourcesFolder() const override { return "ConstantsBalanceManager"; }
    CorvexGoogleSheetParser::CustomParsers GetCustomParsers() const override;
};

} // namespace Balance::Constants
