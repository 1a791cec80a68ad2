/*
 * Checks that preferences keep their values and types in the data folder through restarts, damaged
 * files, an unusable folder and a killed process. RestartEngine forces values to be read again
 * from disk. The last two tests fork a child that writes and dies by SIGKILL, then the parent
 * looks at what was kept.
 */
#include "platform/device/Preferences.h"

#include "platform/base/Files.h"
#include "support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Testing {
namespace {

using namespace std::string_literals;

class PreferencesTest : public EngineTest {
protected:
    static Preferences& Prefs() { return Service<Preferences>(); }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    // The smallest int is written as a difference because 2147483648 doesn't fit an int. The s
    // suffix keeps the zero byte inside the last value, which a plain literal would cut off.
    const std::map<std::string, Preferences::Value> written = {
        {"int", -2147483647 - 1}, {"whole float", 3.0f}, {"float", 0.1f},
        {"digits", "12"},         {"empty", ""},         {"'; DROP TABLE x", "a\0\xff"s}};
    // Stored as text first, so that the later write has to replace the type along with the value;
    // GetString falls back to "none" below.
    Prefs().SetString("int", "replaced");
    for (const auto& [key, value] : written)
        Prefs().Set(key, value);
    Prefs().SetInt("deleted", 1);
    Prefs().DeleteKey("deleted");
    Prefs().Save();

    RestartEngine();
    for (const auto& [key, value] : written)
        EXPECT_EQ(Prefs().Find(key), value) << key;
    EXPECT_FALSE(Prefs().HasKey("deleted"));
    EXPECT_EQ(Prefs().GetFloat("float", 7), 0.1f);
    // A value of another type counts as absent: neither the text "12" nor the float 3.0 is
    // converted, and the default comes back.
    EXPECT_EQ(Prefs().GetInt("digits", 7), 7);
    EXPECT_EQ(Prefs().GetInt("whole float", 7), 7);
    EXPECT_EQ(Prefs().GetString("int", "none"), "none");

    Prefs().DeleteAll();
    RestartEngine();
    EXPECT_FALSE(Prefs().HasKey("int"));
}

TEST_F(PreferencesTest, EachCorruptFileIsSetAsideWhole) {
    Prefs().SetInt("gold", 5);
    RestartEngine();
    const std::filesystem::path file = DataFolder() / "preferences.db";
    std::string damaged = *Files::Read(file);
    // The first half stays intact, so the file still begins like a real database and the damage
    // lies further in.
    std::fill(damaged.begin() + std::ssize(damaged) / 2, damaged.end(), '\xff');

    // The order matters: the first case leaves "preferences.db.corrupt" behind, so the second has
    // to take the next free name instead of overwriting it.
    const std::pair<std::string, std::string> cases[] = {
        {"This is no database at all.", "preferences.db.corrupt"},
        {damaged, "preferences.db.corrupt2"}};
    for (const auto& [bytes, aside] : cases) {
        Files::Write(file, bytes);
        EXPECT_FALSE(Prefs().HasKey("gold"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(Files::Read(DataFolder() / aside), bytes);

        Prefs().SetInt("gold", 6);
        RestartEngine();
        EXPECT_EQ(Prefs().GetInt("gold"), 6);
        // The read above used the file. After this restart the test doesn't touch preferences
        // again until the next case has overwritten it.
        RestartEngine();
    }
}

TEST_F(PreferencesTest, WithoutAUsableFolderValuesLastForTheRun) {
    std::filesystem::remove_all(DataFolder());
    // With a regular file in its place the folder can't be created, so values can only be held in
    // memory. That is reported once, not for each call.
    Files::Write(DataFolder(), "a file in the folder's place");
    Prefs().SetInt("gold", 5);
    EXPECT_EQ(Prefs().GetInt("gold"), 5);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(PreferencesTest, AKilledWriterLosesNoCompletedWrite) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(channel[0]);
        // A number goes into the pipe only after SetInt has returned, so whatever the parent reads
        // stands for a completed write. The child leaves this loop only by being killed or by
        // _exit, and so never runs on into the parent's checks.
        for (int count = 1;; ++count) {
            Prefs().SetInt(std::to_string(count), count);
            if (write(channel[1], &count, sizeof count) < 0)
                _exit(1);
        }
    }

    // The parent must close its own writing end, or read would never report the end of the pipe
    // after the child has died.
    close(channel[1]);
    int completed = 0;
    while (read(channel[0], &completed, sizeof completed) > 0) {
        // Reading goes on after the kill, to collect the numbers still in the pipe; completed may
        // therefore end above 300.
        if (completed == 300)
            kill(writer, SIGKILL);
    }
    close(channel[0]);
    waitpid(writer, nullptr, 0);

    ASSERT_GE(completed, 300);
    for (int count = 1; count <= completed; ++count)
        ASSERT_EQ(Prefs().GetInt(std::to_string(count)), count);
}

TEST_F(PreferencesTest, ABatchIsStoredWholeOrNotAtAll) {
    const auto buy = [](int level, bool killed) {
        const Preferences::Batch purchase;
        {
            // The inner batch closes, even with a Save, while the outer one is still open, so
            // "gold" must not be kept until purchase ends too. A kill in between has to lose it.
            const Preferences::Batch payment;
            Prefs().SetInt("gold", 100 - level);
            Prefs().Save();
        }
        if (killed)
            raise(SIGKILL);
        Prefs().SetInt("level", level);
    };
    const pid_t buyer = fork();
    ASSERT_GE(buyer, 0);
    if (buyer == 0) {
        buy(1, false);
        // SIGKILL ends the child in here, so it doesn't return to the test. Its gold of 98 is
        // lost, leaving 99 and level 1 from the first purchase.
        buy(2, true);
    }
    waitpid(buyer, nullptr, 0);
    EXPECT_EQ(Prefs().GetInt("gold"), 99);
    EXPECT_EQ(Prefs().GetInt("level"), 1);

    buy(3, false);
    RestartEngine();
    EXPECT_EQ(Prefs().GetInt("level"), 3);
}

} // namespace
} // namespace Testing
