/*
 * Takes a wallet record through the plain and the encrypted serializer and compares the
 * preferences with the exact text expected there. CheckRecord() covers writing, overwriting,
 * reading and deleting, and CheckUnreadable() covers text that can't be read back. Both work on
 * the serializer that is booted at the time, so a test calls BootWith() first. The last test looks
 * at how resources are found by path and type.
 */
#include "kernel/services/IResourcesManager.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/cloud/Wallet.h"
#include "modules/ModulesTest.h"

namespace Testing {
namespace {

using SharedData::Wallet;

class StorageTest : public ModulesTest {
protected:
    /// Takes a record through its life; `stored` is what the preferences must hold of it.
    void CheckRecord(const std::string& stored) {
        const Ref<ISerializator> records = Get<ISerializator>();
        EXPECT_FALSE(records->Deserialize<Wallet>());
        // The flag permits overwriting: the first record is stored, the second replaces it, and
        // the third is refused with an error. `stored` therefore describes 12 and `FI`.
        records->Serialize(Wallet{1, "SE"}, false);
        records->Serialize(Wallet{12, "FI"}, true);
        records->Serialize(Wallet{2, "NO"}, false);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("Cannot serialize object of type <b>Wallet</b>. Already exists!"));
        EXPECT_EQ(Stored("Wallet"), stored);
        EXPECT_EQ(records->Deserialize<Wallet>().value().country, "FI");
        records->Delete<Wallet>();
        EXPECT_FALSE(records->Exists<Wallet>());
    }

    void CheckUnreadable(const std::string& stored) {
        Service<Preferences>().SetString("Wallet", stored);
        // On failure the overload without an argument returns nothing, and the one given an object
        // returns it unchanged, here with 7. Each logs one error, and the unreadable text stays in
        // the preferences.
        Wallet wallet{7, "SE"};
        EXPECT_FALSE(Get<ISerializator>()->Deserialize<Wallet>()) << stored;
        EXPECT_EQ(Get<ISerializator>()->Deserialize(wallet).rubyCredits, 7) << stored;
        EXPECT_THAT(TakeErrors(),
                    AllOf(SizeIs(2),
                          Each(StartsWith("Cannot deserialize object of type <b>Wallet</b>: "))));
        EXPECT_EQ(Stored("Wallet"), stored);
    }
};

TEST_F(StorageTest, PlainRecordsAreCompactJson) {
    BootWith();
    CheckRecord(R"({"rubyCredits":12,"country":"FI"})");
    // The last text has a valid `rubyCredits` before its mistyped `country`. The result must still
    // be 7, so nothing is taken over in part.
    for (const char* stored : {"", "{", "[]", R"({"rubyCredits":1,"country":5})"})
        CheckUnreadable(stored);

    // Unknown names are ignored, and a field that the text lacks keeps the value of the object
    // passed in.
    Service<Preferences>().SetString("Wallet", R"({"rubyCredits":3,"unknown":1})");
    Wallet wallet{7, "SE"};
    Get<ISerializator>()->Deserialize(wallet);
    EXPECT_EQ(wallet.rubyCredits, 3);
    EXPECT_EQ(wallet.country, "SE");
}

TEST_F(StorageTest, EncryptedRecordsMatchTheOpenSslCommand) {
    WriteAsset("Configs/EncryptedPrefsConfig.json", R"({"class": "EncryptedPrefsConfig",
        "SaltKey": "development-salt", "VIKey": "development-iv-0",
        "password": "development-pass!"})");
    BootWith(
        {Named("ISerializator", "EncryptedSerializator"), Named("ISecurePrefs", "EncryptedPrefs")});
    // The expected text belongs to exactly the three settings above and to the compact JSON of the
    // record. A change to one of them needs a newly computed text.
    CheckRecord("OIGrgkpwqZE4IHYyHBnMN2ncLcR1wFzRVelRyN6CJZtaWSbVaIgqiEs2qEDafCes");
    // The first text isn't Base64 at all; the others are, but give no record.
    for (const char* stored : {"not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="})
        CheckUnreadable(stored);
}

TEST_F(StorageTest, WithoutASecureStoreNothingIsWritten) {
    BootWith({Named("ISerializator", "EncryptedSerializator")});
    // The missing secure store must not stop the application from starting. The error comes when a
    // record is written, and nothing reaches the preferences.
    EXPECT_TRUE(App::Initialized());
    TakeErrors();
    Get<ISerializator>()->Serialize(Wallet{12, "FI"}, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ISecurePrefs")));
    EXPECT_EQ(Stored("Wallet"), "nothing");
}

TEST_F(StorageTest, ResourcesAreFoundWithOrWithoutTheirType) {
    WriteAsset("Mixed/A.txt", "text");
    WriteAsset("Mixed/B.json", R"({"class": "ModuleConfig"})");
    BootWith({Named("IResourcesManager", "ResourcesManager")});
    const Ref<IResourcesManager> resources = Get<IResourcesManager>();
    EXPECT_TRUE(resources->Load("Mixed/A").As<TextAsset>());
    // The file exists, but it loads as the class it names and not as a TextAsset.
    EXPECT_FALSE(resources->Exists<TextAsset>("Mixed/B"));

    // The five empty entries must be replaced, not kept or appended to.
    std::vector<Ref<Object>> all(5);
    resources->LoadAll("Mixed", all);
    EXPECT_THAT(all, SizeIs(2));
}

} // namespace
} // namespace Testing
