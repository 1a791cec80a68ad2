/*
 * Follows bundles from the server's folder to the device and assets out of the stored bundles. The
 * fixture copies the showcase's packed content and its sources into folders of the test, where
 * Pack can build the first again from the second. Run boots the engine anew and reads from the log
 * which downloads were tried. What a run has stored stays in the data folder, so several runs in
 * one test act as successive starts of one device. Changes to the config or the server's files
 * have to come before the run that is to see them.
 */
#include "backend/bundles/PlayfabBundlesStorage.h"
#include "kernel/bundles/AssetBundleLinks.h"
#include "kernel/bundles/SceneBundleLink.h"
#include "platform/base/Files.h"
#include "platform/widgets/Image.h"
#include "support/BackendTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

struct ShopIconLink : BundleLinkTo<Sprite, ShopIconLink> {
    using BundleLinkTo::BundleLinkTo;
    static void Describe(TypeBuilder<ShopIconLink>& type) {
        // Both kinds of slash and the capitals are evened out in the bundle's name, where this
        // folder becomes "ui-shop-items".
        type.Base<BundleLink>().Attribute(LinkFolderAttribute{"UI\\Shop/Items"});
    }
};

/// Every other download, beginning with the first, comes back empty.
struct FalteringStorage : Module, IBundleStorage {
    IPromise<BundlesStorageIndex> DownloadStorageIndex() override {
        BundlesStorageIndex index;
        index.Add({.size = 10, .name = "first"});
        index.Add({.size = 20, .name = "second"});
        return Promise<BundlesStorageIndex>::Resolved(index);
    }

    IPromise<std::string> DownloadBundle(const std::string&,
                                         Callback<std::int64_t> progress) override {
        // Progress is reported before the outcome is known, so an attempt that comes back empty
        // leaves a report too.
        progress(1);
        return Promise<std::string>::Resolved(++downloads % 2 ? "" : "bytes");
    }

    int downloads = 0;
};

/// Serves the showcase's bundles: "sceneobject", which needs "sprite", and the manifest.
class BundlesTest : public BackendTest {
protected:
    static constexpr const char* Postcard = "Showcase/Postcard.json";

    BundlesTest() {
        fs::create_directories(served);
        fs::copy(SourcePath("examples/showcase/Server/Content/1"), served);
        fs::copy(SourcePath("examples/showcase/BundleSources"), sources,
                 fs::copy_options::recursive);
    }

    // A failed ASSERT leaves just this method, and the calling test goes on. The single quotes
    // keep a path with spaces together as one argument of the shell.
    void Pack() {
        const std::string command =
            fmt::format("'{}' '{}' '{}'", SourcePath("tools/pack_bundles.py").string(),
                        sources.string(), served.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    static std::vector<ModuleLink> Modules() {
        return {Use<IBundleStorage, Playfab::PlayfabBundlesStorage>(),
                Use<IBundlesManager, BundlesManager>()};
    }

    /// The device's next run. Gives the name of the bundle of each download that it tried.
    std::vector<std::string> Run() {
        // Drops what was logged so far, so that downloads of an earlier run are not counted again.
        TakeLog(Log::Level::Info);
        BootOnline(Modules());
        constexpr std::string_view Prefix = "Downloading bundle ";
        std::vector<std::string> names;
        // In "Downloading bundle sprite from ..." the prefix takes 19 characters and " from "
        // begins at 25, which leaves the 6 characters of "sprite". A bundle that is tried twice is
        // listed twice.
        for (const std::string& line : TakeLog(Log::Level::Info)) {
            if (line.starts_with(Prefix))
                names.push_back(line.substr(Prefix.size(), line.find(" from ") - Prefix.size()));
        }
        return names;
    }

    // Uses the modules of the current boot, so the engine has to be started first.
    static IPromise<> Update() {
        return Get<BundlesManager>()->DownloadMissingBundles(Get<IBundleStorage>());
    }

    static IPromise<Ref<AssetBundle>> LoadAsync(const std::string& name) {
        return BundlesManager::GetAssetBundleWithDepencenciesAsync(name);
    }

    // The manifest is a file called "Bundles" inside a folder of the same name, so local /
    // "Bundles" is the manifest and not the folder.
    const fs::path sources = TempFolder() / "sources", served = ServerFolder() / "content/1",
                   local = DataFolder() / "Bundles";
};

TEST_F(BundlesTest, TheShowcasesContentIsWhatItsSourcesPackTo) {
    // Emptied first, so that an old copy cannot stand in for a file the script no longer writes.
    fs::remove_all(served);
    Pack();
    for (const char* name : {"sceneobject", "sprite", "Bundles", "storage-index.json"}) {
        // Comparing inside EXPECT_TRUE keeps the bytes of a bundle out of the failure message,
        // which EXPECT_EQ would print.
        EXPECT_TRUE(Files::Read(served / name) ==
                    Files::Read(SourcePath("examples/showcase/Server/Content/1") / name))
            << name << " is stale: run tools/pack_bundles.py";
    }
}

TEST_F(BundlesTest, AnInterruptedUpdateResumesAndALinkedAssetLoadsWithItsDependency) {
    WriteAsset("Configs/BundlesConfig.json",
               R"({"class": "BundlesConfig", "remoteBundlesDownloadAttempts": 2})");
    // The server now answers 404 for this bundle. "sceneobject" arrives, "sprite" uses up both
    // attempts, and the update ends before it reaches the manifest. The next run therefore fetches
    // "sprite" and "Bundles" but not "sceneobject", which is already stored.
    fs::rename(served / "sprite", TempFolder() / "withheld");
    EXPECT_THAT(Run(), ElementsAre("sceneobject", "sprite", "sprite"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Download missing bundles failed!", HasSubstr("404")));
    EXPECT_TRUE(Get<BundlesManager>()->Initialized());

    fs::rename(TempFolder() / "withheld", served / "sprite");
    EXPECT_THAT(Run(), ElementsAre("sprite", "Bundles"));

    const SceneObjectBundleLink link(Postcard);
    const auto loading = link.GetValueAsync();
    // These checks have to come before the Await, while the load is still pending. A second
    // asynchronous call shares the running promise, whereas the synchronous Value cannot wait for
    // it and gives nothing but an error in the log.
    EXPECT_EQ(link.GetValueAsync(), loading);
    EXPECT_TRUE(link.IsLoadingBundle());
    EXPECT_FALSE(link.Value());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Bundle sceneobject is already loading")));
    const Ref<Sprite> picture = Await(loading)->GetComponent<Image>()->GetSprite();
    EXPECT_EQ(picture->Size(), Vector2(240, 160));
    // The link gives the very object that the loaded postcard shows, so a dependency's asset is
    // shared and not loaded twice.
    EXPECT_EQ(SpriteBundleLink("Showcase/PostcardPicture.png").Value(), picture);

    EXPECT_THAT(Run(), IsEmpty());
    // Changing one source alters one bundle, and the next run fetches that one alone, without the
    // manifest.
    Files::Write(sources / "sprite/News.txt", "changed");
    Pack();
    EXPECT_THAT(Run(), ElementsAre("sprite"));
}

TEST_F(BundlesTest, TheBundlesOfAnUpdateShareItsProgressAndItsBudgetOfFailures) {
    WriteAsset("Configs/BundlesConfig.json",
               R"({"class": "BundlesConfig", "remoteBundlesDownloadAttempts": 2})");
    Run();
    FalteringStorage storage;
    std::vector<std::string> reports;
    const auto note = [&](std::int64_t bytes, std::int64_t all) {
        reports.push_back(fmt::format("{}/{}", bytes, all));
    };
    EXPECT_EQ(AwaitError(Get<BundlesManager>()->DownloadMissingBundles(&storage, note)),
              "Empty bundle");
    // The index adds up to 30 bytes. Download 1 is "first" and comes back empty, download 2 is
    // "first" again and succeeds, and download 3 is "second", which starts from the 10 bytes
    // already done and comes back empty. That is the second failure of a budget of 2, so the
    // update rejects; with a budget for each bundle, "second" would have been tried again.
    EXPECT_THAT(reports, ElementsAre("1/30", "1/30", "11/30"));
    EXPECT_THAT(TakeErrors(), Contains("Download missing bundles failed!"));
}

TEST_F(BundlesTest, AnUpdateIsLetGoOnceItHasSettled) {
    WriteAsset("Configs/BundlesConfig.json",
               R"({"class": "BundlesConfig", "remoteBundlesDownloadAttempts": 1})");
    Run();
    FalteringStorage faltering;
    // Its use count shows whether the progress callback is still alive, because the callback holds
    // a copy.
    const auto held = std::make_shared<int>();
    // The first storage has nothing left to deliver after Run and the second fails at its first
    // download, so both a fulfilled and a rejected update are covered.
    for (const Ref<IBundleStorage>& storage :
         {Get<IBundleStorage>(), Ref<IBundleStorage>(&faltering)}) {
        const IPromise<> update = Get<BundlesManager>()->DownloadMissingBundles(
            storage, [held](std::int64_t, std::int64_t) {});
        ASSERT_TRUE(StepUntil([&] { return !update.IsPending(); }));
        Step();
        // The promise is still in scope here, so a count of 1 also shows that a settled promise
        // does not keep the callback alive.
        EXPECT_EQ(held.use_count(), 1) << "an update still holds what it was given";
    }
    EXPECT_THAT(TakeErrors(), Contains("Download missing bundles failed!"));
}

TEST_F(BundlesTest, AnIndexWithANameThatIsNoPlainFileNameWritesNothing) {
    // These two files exist where "../x" and "a/b" point, so a download of them could succeed and
    // the refusal must come from the name.
    Files::Write(served.parent_path() / "x", "bytes");
    Files::Write(served / "a/b", "bytes");
    for (const char* name : {"../x", "a/b", "/tmp/x", "..", "", "storage-index.json"}) {
        BundlesStorageIndex index;
        // A valid entry stands before the bad one, and still nothing is downloaded: the names are
        // checked before the first download starts.
        index.Add({.name = "sprite"});
        index.Add({.name = name});
        Files::Write(served / "storage-index.json", ToJson(index).Dump());
        EXPECT_THAT(Run(), IsEmpty()) << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Invalid bundle name")));
        EXPECT_FALSE(fs::exists(local));
        // This is where "../x" would end up if it were joined to the local folder.
        EXPECT_FALSE(fs::exists(DataFolder() / "x"));
    }
}

TEST_F(BundlesTest, AFailingIndexIsAskedForASecondApartUntilTheBudgetIsSpent) {
    WriteAsset("Configs/BundlesConfig.json",
               R"({"class": "BundlesConfig", "remoteBundlesDownloadAttempts": 3})");
    // An index without bundles counts as invalid, so each request for it fails although the server
    // answers.
    Files::Write(served / "storage-index.json", R"({"version": 1, "bundles": []})");
    Run();
    const std::int64_t start = GetClock().UnixSeconds();
    EXPECT_EQ(AwaitError(Update()), "Invalid bundle storage index downloaded!");
    // Three attempts have two pauses of a second between them. The clock is read in whole seconds,
    // so the difference may also come out as 3.
    EXPECT_THAT(GetClock().UnixSeconds() - start, testing::AnyOf(2, 3));
}

TEST_F(BundlesTest, ADeviceThatStartedOfflineLogsInToUpdate) {
    BootOffline(Modules());
    EXPECT_EQ(AwaitError(Get<IBundleStorage>()->DownloadBundle("sprite")), "UnknownError");
    // Nothing here logs in by hand once the network is back; the update has to do it before it can
    // download.
    SetOffline(false);
    Await(Update());
    EXPECT_THAT(BundlesManager::GetAllBundleFiles(), SizeIs(4));
}

TEST_F(BundlesTest, ACorruptBundleIsAnErrorForItselfAndForThoseThatNeedIt) {
    std::string bytes = *Files::Read(served / "sprite");
    // Flips one bit in the middle of the file. The single error expected below, after the first
    // use of the link, shows that the download itself logged nothing: the damage comes to light
    // when the bundle is loaded.
    bytes[bytes.size() / 2] ^= 1;
    Files::Write(served / "sprite", bytes);
    Run();

    const SpriteBundleLink link("Showcase/PostcardPicture");
    EXPECT_FALSE(link.Value());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot load asset bundle with name 'sprite'"));
    EXPECT_THAT(AwaitError(link.GetValueAsync()), StartsWith("Bundle file 'sprite' not found"));
    EXPECT_EQ(AwaitError(SceneObjectBundleLink(Postcard).GetValueAsync()),
              "Cannot resolve dependencies for bundle with name sceneobject");
}

TEST_F(BundlesTest, AFailedLoadStaysFailedUntilItsBundleIsUnloaded) {
    Run();
    fs::remove(local / "Bundles");
    const auto failed = LoadAsync("sprite");
    EXPECT_THAT(AwaitError(failed), StartsWith("Cannot load Asset Bundle Manifest!"));
    // With the manifest gone the synchronous way throws, where the asynchronous one rejects its
    // promise.
    EXPECT_THROW(BundlesManager::GetAssetBundleWithDepencencies("sceneobject"), FileNotFoundError);
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Bundle file 'Bundles' not found")));

    fs::copy(served / "Bundles", local);
    // The manifest is back, yet the same rejected promise is handed out again. Unloading the
    // bundle clears it, and then a new load succeeds.
    EXPECT_EQ(LoadAsync("sprite"), failed);
    BundlesManager::UndloadBundle("sprite", true);
    EXPECT_EQ(Await(LoadAsync("sprite"))->Name(), "sprite");
}

TEST_F(BundlesTest, ACycleOfDependenciesRejectsOnlyTheAsynchronousLoad) {
    Files::Write(sources / "dependencies.json",
                 R"({"sceneobject": ["sprite"], "sprite": ["sceneobject"]})");
    Pack();
    Run();
    // Asynchronously the two bundles would wait for each other, so the load rejects. The
    // synchronous load below gets through the same cycle and still finds the picture.
    EXPECT_THAT(AwaitError(LoadAsync("sprite")), StartsWith("Cannot resolve dependencies"));
    EXPECT_TRUE(SceneObjectBundleLink(Postcard).Value()->GetComponent<Image>()->GetSprite());
}

TEST_F(BundlesTest, AMissingTemplateRejectsAComponentWhileOtherMissingAssetsAreEmpty) {
    Run();
    const Ref<AssetBundle> bundle = Await(LoadAsync("sceneobject"));
    const std::string postcard = SceneObjectBundleLink(Postcard).AssetPathInBundle();
    // The postcard exists and has an Image but no RawImage, so the second request is fulfilled
    // with nothing. A missing sprite is treated likewise, but a component whose template is
    // missing rejects.
    EXPECT_TRUE(Await(BundlesManager::LoadAssetAsync<Image>(bundle, postcard)));
    EXPECT_FALSE(Await(BundlesManager::LoadAssetAsync<RawImage>(bundle, postcard)));
    EXPECT_FALSE(Await(BundlesManager::LoadAssetAsync<Sprite>(bundle, "assets/none")));
    EXPECT_EQ(AwaitError(BundlesManager::LoadAssetAsync<Image>(bundle, "assets/none")),
              "Asset with path assets/none inside bundle with name sceneobject nout found");
}

TEST_F(BundlesTest, LinksLoadAgainAfterTheirBundleWasUnloaded) {
    Files::Write(sources / "scene/Scenes/Cave.json", R"({"children": [{"name": "Bat"}]})");
    Pack();
    Run();
    SceneBundleLink cave("Scenes/Cave.scene");
    SpriteBundleLink picture("Showcase/PostcardPicture");
    // The second round matters most: by then both links have handed out a value whose bundle is
    // gone, and they have to load it anew.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(GetWorld().LoadScene(Await(cave.GetScenePathAsync()), LoadSceneMode::Additive));
        EXPECT_TRUE(Find("Bat"));
        GetWorld().UnloadScene("Cave");
        cave.Unload();
        EXPECT_FALSE(Service<AssetBundles>().Find("scene"));

        const Ref<Sprite> sprite = Await(picture.GetValueAsync());
        EXPECT_TRUE(sprite);
        picture.UnloadBundle(true);
        // The reference turns empty because unloading with true destroys the assets that were
        // loaded from the bundle.
        EXPECT_FALSE(sprite);
    }
}

TEST_F(BundlesTest, ABundleIsNamedAfterClassFolderAndTagEvenThroughASavedLink) {
    ShopIconLink icon("UI/Ok.png");
    EXPECT_EQ(icon.BundleName(), "sprite-ui-shop-items");
    // The tag is lowered and added to the bundle's name, while the asset's path stays as it was.
    icon.SetTag("Big");
    EXPECT_EQ(icon.BundleName(), "sprite-ui-shop-items-big");
    EXPECT_EQ(icon.AssetPathInBundle(), "assets/ui/ok.png");
    EXPECT_EQ(GlobalConfigBundleLink("A").BundleName(), "globalconfig");

    GetTypes().Add<ShopIconLink>();
    // The link is read back as its base class and still gives the name with the folder of
    // ShopIconLink. For that the JSON has to lead back to the derived class, which is registered
    // above.
    EXPECT_EQ(FromJson<BundleLink>(ToJson(icon)).BundleName(), icon.BundleName());
}

} // namespace
} // namespace Testing
