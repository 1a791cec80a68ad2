/*
 * Turns English texts and numbers into the strings that the HUD and its widgets show.
 */
#include "game/ui/Texts.h"

#include "kernel/App.h"
#include "kernel/services/ILocalizationManager.h"
#include "platform/base/Text.h"

namespace Vaultrix::Scripts {

using namespace CorvexFramework;

std::string Translate(const std::string& english, const std::vector<std::string>& arguments) {
    const Ref<IApp> app = App::Core();
    // Without an application or its localization module, the English text is still formatted, so
    // its arguments are filled in.
    const auto local = app ? app->GetModule<ILocalizationManager>() : nullptr;
    return Text::Format(local ? local->GetText(english) : english, arguments);
}

std::string GoldText(double gold) {
    return std::to_string(std::llround(gold));
}

std::string DistanceText(float metres) {
    return fmt::format("{:.1f}", metres);
}

} // namespace Vaultrix::Scripts
