/*
 * Describes the constants row to the type system and supplies the parser for its list of factors.
 */
#include "game/balance/ConstantsBalanceManager.h"

#include "platform/base/Text.h"

namespace Balance::Constants {

using namespace CorvexGoogleSheetParser;

void ConstantsData::Describe(TypeBuilder<ConstantsData>& type) {
    type.Field("Id", &ConstantsData::Id).Field("FactorCoins", &ConstantsData::FactorCoins);
}

std::optional<Boxed> FactorCoinsParser::TryParse(const std::string& text) const {
    std::vector<int> factors;
    for (const std::string& part : Text::Split(text, ';'))
        factors.push_back(Text::ParseInt(part).value_or(0));
    return Boxed::Of(std::move(factors));
}

bool FactorCoinsParser::IsOfType(const Platform::Type& type) const {
    // An exact match with the type of FactorCoins; a list of another element type is not claimed.
    return type == TypeOf<std::vector<int>>();
}

void ConstantsBalanceManager::Describe(TypeBuilder<ConstantsBalanceManager>& type) {
    type.Base<SheetSingleton>();
}

CustomParsers ConstantsBalanceManager::GetCustomParsers() const {
    return {std::make_shared<FactorCoinsParser>()};
}

} // namespace Balance::Constants
