#include "launcher/Launcher.h"
#include "support/EngineTest.h"

namespace Testing {

class PackagedAssetsTest : public EngineTest {
protected:
    static constexpr const char *Game = "assets", *Showcase = "examples/showcase";

    PackagedAssetsTest() {
        Vaultrix::RegisterAllTypes(GetTypes());
        UsePackagedAssets();
    }

    /// The JSON files of a folder that the game loads, by their paths as assets.
    static std::map<std::string, std::string> ReadAssets(const std::string& folder) {
        const FolderSource source(SourcePath(folder));
        std::map<std::string, std::string> assets;
        for (const std::string& file : source.List("")) {
            if (file.ends_with(".json") && !file.starts_with("Server/") &&
                !file.starts_with("BundleSources/"))
                assets[file.substr(0, file.rfind('.'))] = source.Read(file).value();
        }
        EXPECT_THAT(assets, Not(IsEmpty()));
        return assets;
    }

    /// Loads each file of the folder, and returns the errors. A template that another nests may
    /// refer to objects that only the other has: those references are checked there.
    std::vector<std::string> LoadEverything(const std::string& folder) {
        std::string allText;
        for (const char* each : {Game, Showcase}) {
            for (const auto& [path, text] : ReadAssets(each))
                allText += text;
        }
        std::vector<std::string> errors;
        for (const auto& [path, text] : ReadAssets(folder)) {
            const bool isNested =
                allText.find(R"("template": ")" + path + '"') != std::string::npos;
            EXPECT_TRUE(GetResources().Load<Object>(path)) << path;
            for (const std::string& error : TakeErrors()) {
                if (!isNested || error.find("there is no object") == std::string::npos)
                    errors.push_back(error);
            }
        }
        return errors;
    }
};

TEST_F(PackagedAssetsTest, EveryTemplateAndSettingsFileOfTheGameLoads) {
    EXPECT_THAT(LoadEverything(Game), IsEmpty());
}

TEST_F(PackagedAssetsTest, EveryTemplateAndSettingsFileOfTheShowcaseLoads) {
    GetResources().AddSource(std::make_unique<FolderSource>(SourcePath(Showcase)));
    EXPECT_THAT(LoadEverything(Showcase), IsEmpty());
}

} // namespace Testing
