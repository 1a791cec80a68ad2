#pragma once

#include "modules/RegisterTypes.h"
#include "modules/localization/LocalizationManager.h"
#include "modules/resources/ResourcesManager.h"
#include "modules/storage/JsonSerializator.h"
#include "modules/timer/CoroutineTimer.h"
#include "platform/graphics/Graphics.h"
#include "support/AppTest.h"
#include "support/WidgetTest.h"
#include "ui/RegisterTypes.h"
#include "ui/windows/WindowsManager.h"

namespace Testing {

/// An application with the packaged windows manager, texts and templates, in English. Its tests
/// link `ui`, `modules` and `test_app_support`.
class WindowTest : public virtual AppTest, public WidgetTest {
protected:
    WindowTest() {
        RegisterModulesTypes(GetTypes());
        RegisterUiTypes(GetTypes());
        UsePackagedAssets();
    }

    /// The manager gets only these templates of "Windows", since the others name classes that a
    /// test has not registered.
    ModuleLink UseWindows(const std::vector<std::string>& windows) {
        for (const std::string& name : windows) {
            WriteAsset("TestWindows/" + name + ".json",
                       fmt::format(R"({{"template": "Windows/{}"}})", name));
        }
        WriteAsset("TestWindowsManager.json", R"({"template": "Modules/WindowsManager",
            "components": {"WindowsManager": {"windowsResourcesFolder": "TestWindows"}}})");
        return Use<IWindowsManager, Windows::WindowsManager>(Link::NullPath, "TestWindowsManager");
    }

    /// The `modules` come after the standard ones.
    void BootWindows(const std::vector<std::string>& windows,
                     const std::vector<ModuleLink>& modules = {}) {
        std::vector<ModuleLink> links{Use<ITimer, CoroutineTimer::CoroutineTimer>(),
                                      Use<ISerializator, LocalCacheManager::JsonSerializator>(),
                                      Use<IResourcesManager, ResourcesManager::ResourcesManager>(),
                                      Use<ILocalizationManager, Localization::LocalizationManager>(
                                          "Configs/LocalizationConfig"),
                                      UseWindows(windows)};
        links.insert(links.end(), modules.begin(), modules.end());
        Boot(links);
        Get<ILocalizationManager>()->SetLanguage(SystemLanguage::English);
    }

    static Ref<IWindowsManager> Manager() { return Get<IWindowsManager>(); }

    /// Steps until the manager has nothing left to animate.
    void Settle() {
        for (int quiet = 0; quiet < 3; quiet = Manager()->IsShowingAnimation() ? 0 : quiet + 1)
            Step();
    }

    static std::vector<std::string> Texts() { return Service<Widgets>().VisibleTexts(); }

    /// Clicks the frontmost control with that name or text that a pointer can reach.
    void Tap(std::string_view name) {
        const std::vector<ReachableControl> controls = Service<Widgets>().ReachableControls();
        const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& each) {
            return each.object->Name() == name || each.text == name;
        });
        ASSERT_TRUE(found != controls.rend()) << name << " cannot be reached";
        Click(found->center);
    }

    /// Keeps the screen, upright and on its side, when VAULTRIX_SHOTS names a folder.
    void Photograph(std::string_view name) {
        const char* shots = std::getenv("VAULTRIX_SHOTS");
        for (int turn = 0; shots && turn < 2; ++turn) {
            Screen& screen = GetScreen();
            engine->Redraw();
            Service<Graphics>().SavePng(
                fmt::format("{}/{}{}x{}.png", shots, name, screen.width, screen.height));
            std::swap(screen.width, screen.height);
        }
    }
};

} // namespace Testing
