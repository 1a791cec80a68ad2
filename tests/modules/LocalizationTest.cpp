/*
 * Plays out runs of a device with the localization module and checks the texts, log entries and
 * stored state that come of them. Start() derives a config from the packaged one, restarts the
 * engine, sets the device language and backend address, and only then boots, so a test writes its
 * sheet and server answers beforehand. A second Start() in one test is the same device's next run:
 * stored preferences and the downloaded sheet carry over, while `texts` is fetched anew. The
 * composite format is checked by direct calls, without an engine.
 */
#include "modules/ModulesTest.h"
#include "modules/localization/CompositeFormat.h"
#include "modules/localization/LocalizationManager.h"
#include "platform/base/Files.h"
#include "platform/device/Http.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

using namespace Localization;

class LocalizationTest : public ModulesTest {
protected:
    /// A new run on a device set to `language`, with the module's log switched on.
    void Start(SystemLanguage language, const std::string& moreSettings = "") {
        // `moreSettings` is spliced in before the closing brace, so it has to begin with a comma,
        // as in `, "extention": "CSV"`.
        WriteAsset("Configs/Logged.json",
                   R"({"template": "Configs/LocalizationConfig", "enableDebugLog": true)" +
                       moreSettings + "}");
        RestartEngine();
        Service<Device>().language = language;
        Service<Http>().SetBackendAddress(server.Url());
        BootWith({Named("ILocalizationManager", "LocalizationManager", "Configs/Logged")});
        texts = Get<ILocalizationManager>();
        // Drops the warnings of the start, so that later checks see those of the test itself.
        // Errors stay available to TakeErrors().
        TakeLog(Log::Level::Warning);
    }

    void FinishDownload() {
        Service<Http>().WaitForRequests(60);
        Step();
    }

    WebServer server;
    Ref<ILocalizationManager> texts;
};

TEST_F(LocalizationTest, ThePackagedSheetHasEveryTextInEveryOfferedLanguage) {
    Start(SystemLanguage::English);
    const LocalizationSheet sheet(GetResources().Load<TextAsset>("localization")->text,
                                  Extention::TSV);
    ASSERT_THAT(texts->GetAvailableLanguages(), SizeIs(sheet.columns.size()));
    for (const SystemLanguage language : texts->GetAvailableLanguages()) {
        EXPECT_TRUE(texts->GetLanguageIcon(language));
        texts->SetLanguage(language);
        // The results are ignored because a text missing in a language would log a warning, and
        // the log must be empty after the loops.
        for (const LocalizationSheet::Row& row : sheet.rows)
            texts->GetText(row.key, {"a", "b", "c", "d"});
    }
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
}

TEST_F(LocalizationTest, TheFirstTextWinsAndMissingOnesFallBack) {
    // Keys and header names lose their outer spaces, even a non-breaking one, but texts keep
    // theirs. A cell beyond the header is ignored. An empty cell doesn't count as a first text, so
    // `late` gets its `{1}` from the later row.
    WriteAsset("localization.csv",
               "Key,\u00A0English ,Russian,german\r\n"
               " hello , Hello ,Привет,Hallo,beyond the header\r\n"
               "hello,Again\r\nlonely\r\ngap,Gap,\r\nlate,\r\nlate,{1}\r\n");
    Start(SystemLanguage::Russian, R"(, "extention": "CSV")");
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot parse language german"));
    EXPECT_EQ(texts->GetText("hello "), "Привет");
    EXPECT_EQ(texts->GetText("gap"), "Gap");
    // The second request adds nothing to the log: the two warnings below come once for a key.
    EXPECT_EQ(texts->GetText("gap"), "Gap");
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("Localization key <b>gap</b> for <b>Russian</b> is not localized!",
                            "Using fallback language for key <b>gap</b>!"));
    EXPECT_EQ(texts->GetText(" lonely "), "lonely");

    texts->SetLanguage(SystemLanguage::English);
    EXPECT_EQ(texts->GetText("hello"), " Hello ");
    EXPECT_EQ(texts->GetText("late", {"a", "b"}), "b");
    // One argument can't fill `{1}`, so the raw text comes back and an error is logged.
    EXPECT_EQ(texts->GetText("late", {"a"}), "{1}");
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid format for localization key late!"));
}

TEST_F(LocalizationTest, TheDevicesLanguageCountsOnlyAtTheFirstStart) {
    Start(SystemLanguage::German);
    EXPECT_EQ(Stored("SelectedLanguage"), R"({"language":15})");
    Start(SystemLanguage::French);
    EXPECT_EQ(texts->CurrentLanguage(), SystemLanguage::German);

    int changes = 0;
    texts->OnLanguageChanged.Add([&] { ++changes; });
    texts->SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Stored("SelectedLanguage"), R"({"language":30})");

    Start(SystemLanguage::French, R"(, "publishedGoogleSheetUrl": "")");
    EXPECT_EQ(texts->CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(texts->GetText("come_back_pet_title"), "come_back_pet_title");
}

TEST_F(LocalizationTest, ADownloadedSheetServesTheNextStartAndAnErrorPageDoesNot) {
    const std::string published = "Key\tEnglish\nhello\tPublished\nnew\tNew\n";
    WriteAsset("localization.csv", "Key\tEnglish\nhello\tPackaged\n");
    server.Serve("/content/localization.csv", {published});
    Start(SystemLanguage::English);
    FinishDownload();
    // In the run that downloads it, the sheet adds missing keys but doesn't replace loaded texts.
    // `Published` appears after the next start.
    EXPECT_EQ(texts->GetText("hello"), "Packaged");
    EXPECT_EQ(texts->GetText("new"), "New");

    // The page contains a tab and line breaks, so it could be split into cells like a sheet. It
    // must be refused and leave the stored file as it was.
    server.Serve("/content/localization.csv", {"<html>\tPlease log in\n</html>"});
    Start(SystemLanguage::English);
    FinishDownload();
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid google sheet!"));
    EXPECT_EQ(texts->GetText("hello"), "Published");
    EXPECT_EQ(Files::Read(DataFolder() / "localization.csv"), published);
}

TEST(CompositeFormatTest, FillsAlignsAndRefuses) {
    const std::vector<std::string> arguments = {"{1}", "b"};
    // The inserted `{1}` isn't expanded again. Width 3 pads `b` on the left, -2 on the right, `N0`
    // has no effect on a string, and doubled braces come out single.
    EXPECT_EQ(FormatComposite("{0}{1,3}|{1,-2:N0}|{{{1}}}", arguments), "{1}  b|b |{b}");
    for (const char* pattern : {"{", "}", "{}", "{2}", "{-1}", "{a}", "{0,}", "{0,999999999}"})
        EXPECT_EQ(FormatComposite(pattern, arguments), std::nullopt) << pattern;
}

} // namespace
} // namespace Testing
