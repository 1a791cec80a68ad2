/*
 * Checks the helper functions for sorting, chance, copying, arithmetic, file paths and encryption.
 * The tests are independent, and most compare a call with a result worked out by hand or by
 * another tool. Chance is tested by repetition, and the encryption test first runs without the
 * assets that hold its settings.
 */
#include "FoundationTest.h"
#include "foundation/utilities/ExtentionMethods.h"
#include "foundation/utilities/FileHelper.h"
#include "foundation/utilities/GeometryHelper.h"
#include "foundation/utilities/SecurityUtil.h"
#include "platform/base/Text.h"

#include <set>

namespace Testing {
namespace {

using namespace ExtentionMethods;
using UtilitiesTest = FoundationTest;

TEST_F(UtilitiesTest, SortingPutsDependenciesFirstAndCutsOrRefusesCycles) {
    // Only a and c are passed in; b and d are found through what a and c need. Each item follows
    // its needs, and d appears once although both b and c ask for it.
    std::map<char, std::string> needs{{'a', "bc"}, {'b', "d"}, {'c', "d"}};
    const auto sort = [&](bool throwOnCycle) {
        return TopologicalSort(
            std::string("ac"), [&](char item) { return needs[item]; }, throwOnCycle);
    };
    EXPECT_THAT(sort(true), ElementsAre('d', 'b', 'c', 'a'));
    // Closes the cycle a, b, d, a. The sort reads the map by reference, so it sees the change;
    // without throwing, it ignores the link back to a and keeps the order.
    needs['d'] = "a";
    EXPECT_THAT(sort(false), ElementsAre('d', 'b', 'c', 'a'));
    EXPECT_THROW(sort(true), InvalidOperationError);
}

TEST_F(UtilitiesTest, ChanceReachesEveryOrderAndEveryElement) {
    std::set<std::string> orders;
    std::set<char> picks;
    // If all six orders are equally likely, a given one is missing after 200 rounds with a chance
    // of (5/6)^200, about 10^-16.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        picks.insert(*Random(letters));
        Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_THAT(picks, SizeIs(3));
    EXPECT_FALSE(Random(std::string()));
}

TEST_F(UtilitiesTest, ADeepCopySharesNothing) {
    // An ordinary copy would share the content through the pointer; DeepCopy makes a new one.
    struct Box : IDeepCopy<Box> {
        explicit Box(int value) : content(std::make_shared<int>(value)) {}
        Box DeepCopy() const override { return Box(*content); }

        std::shared_ptr<int> content;
    };
    const std::vector boxes{Box(1), Box(2)};
    *DeepCopy(boxes).at(1).content = 3;
    // The 3 was written into a copy, so the original still yields 2.
    EXPECT_EQ(*DeepCopy(boxes).at(1).content, 2);
}

TEST_F(UtilitiesTest, HelpersGiveTheirWorkedExamples) {
    // Values beyond the source range are not clamped: 15 lies 1.5 times along 0 to 10, giving 100
    // + 150.
    EXPECT_FLOAT_EQ(Remap(15, 0, 10, 100, 200), 250);
    EXPECT_FLOAT_EQ(DivideFloat(1, 3, 1000), 0.333f);
    EXPECT_FLOAT_EQ(DivideFloat(1, 0, 1000), 0);
    EXPECT_EQ(BigPow(1.5f, 10, 3, 100).ToInt(), 30);
    // The direction from the second point to the first is (0, 2), straight up at 90 degrees, plus
    // the offset of 5.
    EXPECT_FLOAT_EQ(Helpers::GeometryHelper::LookRotation2D({1, 3}, {1, 1}, 5), 95);
    EXPECT_EQ(FileHelper::GetStreamingAssetsPath("a.txt"),
              "jar:file://" + TempFolder().string() + "/!assets/a.txt");
    EXPECT_EQ(FileHelper::GetStreamingAssetsPath("/a.txt"), "/a.txt");
}

// The expected texts come from `openssl kdf`, `openssl enc -aes-256-cbc` and `openssl md5`.
TEST_F(UtilitiesTest, CiphersMatchTheOpensslCommand) {
    // Must come before the assets are put in place. The failure is not remembered, as the calls
    // below succeed.
    EXPECT_THROW(SecurityUtil::Encrypt("no settings"), FileNotFoundError);
    UsePackagedAssets();
    const std::pair<const char*, const char*> cases[] = {
        {"", "DIRLpWIBT46HYvMc76nVMA%3D%3D"},
        {"player-0123456789",
         "NxY1%2FJfaj50WWEH%2BjXqgPEgcRiaIiBhOYr0EeLMCeaepHx19J9iY56f3iO0gQczx"},
        {"Бегун 🏃", "M%2BrvVEMBabipsBjvaN2eI4yiLuyzS%2B9MJIdQLmjjOr0%3D"}};
    for (const auto& [clear, cipher] : cases) {
        EXPECT_EQ(SecurityUtil::Encrypt(clear), cipher);
        EXPECT_EQ(SecurityUtil::Decrypt(cipher), clear);
        // Encrypt returns Base64 escaped for URLs, and Decrypt takes it with or without the
        // escapes.
        EXPECT_EQ(SecurityUtil::Decrypt(Text::UrlDecode(cipher)), clear);
    }
    // The second text holds 3 bytes, less than one AES block; the third holds a whole block of 16
    // and must still be refused.
    for (const char* broken : {"not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_THROW(SecurityUtil::Decrypt(broken), FormatError) << broken;
    EXPECT_EQ(SecurityUtil::EncryptMD5("Бегун", "key"), "8cf9174beb915bec95d4d1e6f3386124");
}

} // namespace
} // namespace Testing
