/*
 * Builds zip archives in a temporary folder and loads them as asset bundles. One test follows a
 * scene from a bundle to the assets it names and then unloads the bundles; the other feeds in
 * broken archives and expects a single warning for each. Both go through Zip to make a file and
 * Load to hand it to the service.
 */
#include "platform/bundles/AssetBundle.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/bundles/ZipSource.h"
#include "support/EngineTest.h"

#include <zip.h>

namespace Testing {
namespace {

struct Sign : Component {
    static void Describe(TypeBuilder<Sign>& type) {
        type.Base<Component>().Field("texts", &Sign::texts);
    }

    std::vector<Ref<TextAsset>> texts;
};

class AssetBundleTest : public EngineTest {
protected:
    using Entries = std::map<std::string, std::string>;

    // Sign must be registered before a scene is loaded, since the JSON refers to the component by
    // its name.
    AssetBundleTest() { GetTypes().Add<Sign>(); }

    std::filesystem::path Zip(const std::string& name, const Entries& entries,
                              int method = ZIP_CM_DEFLATE) {
        const std::filesystem::path file = TempFolder() / name;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [path, bytes] : entries) {
            // The last argument, 0, leaves the bytes with the caller. libzip reads them only in
            // zip_close, so the entries have to live until then.
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            zip_set_file_compression(archive, zip_file_add(archive, path.c_str(), source, 0),
                                     method, 1);
        }
        zip_close(archive);
        return file;
    }

    static Ref<AssetBundle> Load(const std::filesystem::path& file) {
        return Service<AssetBundles>().LoadFromFile(file);
    }
};

TEST_F(AssetBundleTest, ASceneLoadsByNameAndReachesItsOwnThePackagedAndOtherBundlesAssets) {
    WriteAsset("Own.txt", "hidden by the bundle's");
    WriteAsset("Packaged.txt", "packaged");
    WriteAsset("Post.json", R"({"tag": "Post"})");
    // With "Own.txt" above, this sets up the order of search: the scene's own bundle, then the
    // packaged assets, then other bundles. The copies marked "hidden" lose to a place searched
    // earlier.
    const auto other =
        Load(Zip("other", {{"assets/other.txt", "other"}, {"assets/packaged.txt", "hidden"}}));
    const char* scene = R"({"children": [
        {"template": "Post", "components": {"Sign": {"texts": ["Own", "Packaged", "Other"]}}}]})";
    const auto cave =
        Load(Zip("cave", {{"assets/own.txt", "own"}, {"assets/scenes/cave.json", scene}}));

    ASSERT_TRUE(GetWorld().LoadSceneAsync("Cave", LoadSceneMode::Additive));
    Step();
    const auto texts = GetWorld().FindWithTag("Post")->GetComponent<Sign>()->texts;
    ASSERT_THAT(texts, SizeIs(3));
    EXPECT_EQ(texts[0]->text + texts[1]->text + texts[2]->text, "ownpackagedother");
    // Bundle paths ignore case, and asking again gives the same object that the scene already
    // holds.
    EXPECT_EQ(cave->LoadAsset("Assets/Own.txt", TypeOf<TextAsset>()), Ref<Object>(texts[0]));
    EXPECT_FALSE(GetResources().Load<TextAsset>("Other"));

    // Unload(false) drops the bundle but keeps what was loaded from it, so texts[0] lives on.
    // Unload(true) destroys the loaded assets too, which empties texts[2].
    cave->Unload(false);
    other->Unload(true);
    EXPECT_FALSE(cave);
    EXPECT_TRUE(texts[0]);
    EXPECT_FALSE(texts[2]);
    EXPECT_FALSE(GetWorld().LoadScene("Cave"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AssetBundleTest, ADamagedOrHostileArchiveIsRefusedWhole) {
    // Stored without compression, so that "precious" stands in the file as plain bytes. Its
    // replacement has the same length: sizes and offsets still fit, and only the checksum gives
    // the change away.
    const std::string sound =
        *Files::Read(Zip("sound", {{"assets/a.txt", "precious"}}, ZIP_CM_STORE));
    // A zip file keeps its directory at the end, so the first half alone can't be opened as an
    // archive.
    Files::Write(TempFolder() / "cut", sound.substr(0, sound.size() / 2));
    Files::Write(TempFolder() / "changed", Text::Replace(sound, "precious", "specious"));

    const std::pair<std::filesystem::path, const char*> cases[] = {
        {TempFolder() / "cut", "no zip archive"},
        {TempFolder() / "changed", "is damaged"},
        {Zip("climbing", {{"assets/../../x.txt", "x"}}), "is not under assets/"},
        {Zip("rooted", {{"/assets/x.txt", "x"}}), "is not under assets/"},
        {Zip("bomb", {{"assets/x.txt", std::string(ZipSource::MaxFileBytes + 1, 'x')}}),
         "too large"}};
    for (const auto& [file, reason] : cases) {
        EXPECT_FALSE(Load(file)) << file;
        EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr(reason)));
    }
}

} // namespace
} // namespace Testing
