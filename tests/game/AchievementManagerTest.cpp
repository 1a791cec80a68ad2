/*
 * Tests the achievement rules: properties hold a number and a condition that makes them active,
 * and achievements unlock once their properties are active. The tests go from a single property,
 * through changes made by tag, to unlocking, redefinition and refused names. Each test starts with
 * its own manager, so definitions don't carry over.
 */
#include "game/achievements/AchievementManager.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Vaultrix::Scripts;
using enum Constraint;

class AchievementManagerTest : public EngineTest {
protected:
    // Returns the names that this check newly unlocks; without tags the check is not limited.
    // Calling it changes the manager, so an achievement reported once is missing from the next
    // call.
    Names Unlock(const std::optional<Names>& tags = {}) {
        Names names;
        for (const auto& achievement : rules.CheckAchievements(tags))
            names.push_back(achievement->Name);
        return names;
    }

    AchievementManager rules;
};

TEST_F(AchievementManagerTest, ConstraintsDecideWhichValuesAreActive) {
    const std::pair<Constraint, std::vector<int>> cases[] = {
        {ACTIVE_IF_GREATER_THAN, {21}},     {ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO, {20, 21}},
        {ACTIVE_IF_LESS_THAN, {9, 10, 19}}, {ACTIVE_IF_LESS_THAN_OR_EQUALS_TO, {9, 10, 19, 20}},
        {ACTIVE_IF_EQUALS_TO, {20}},        {ACTIVE_IF_IN_RANGE, {10, 19}}};
    for (const auto& [constraint, expected] : cases) {
        // The property starts at 10 and is compared with 20. The values tried lie on and beside
        // both, because the range test runs from the initial value, included, to the activation
        // value, excluded: 10 and 19 pass, 9 and 20 don't.
        Vaultrix::Scripts::Property property("p", 10, constraint, 20);
        std::vector<int> active;
        for (const int value : {9, 10, 19, 20, 21}) {
            property.SetValue(value);
            if (property.IsActive())
                active.push_back(value);
        }
        EXPECT_EQ(active, expected) << EnumName(constraint);
    }
}

TEST_F(AchievementManagerTest, ValuesMoveOnlyTowardsTheirActivation) {
    rules.DefineProperty("up", 5, ACTIVE_IF_GREATER_THAN, 9, {"all"});
    rules.DefineProperty("down", 5, ACTIVE_IF_LESS_THAN, 0, {"all"});
    rules.DefineProperty("any", 5, ACTIVE_IF_EQUALS_TO, 0, {"all"});
    const auto values = [&] {
        return std::array{rules.GetValue("up"), rules.GetValue("down"), rules.GetValue("any")};
    };
    // "up" takes 7, "down" keeps 5 because 7 leads away from its goal, and "any" follows in both
    // directions.
    rules.SetValueWithTag({"all"}, 7);
    EXPECT_THAT(values(), ElementsAre(7, 5, 7));
    // Now "up" keeps 7 rather than fall to 4, "down" goes to 5 - 3 = 2 and "any" to 7 - 3 = 4.
    rules.AddValueWithTag({"all"}, -3);
    EXPECT_THAT(values(), ElementsAre(7, 2, 4));
    // The last argument overrides the direction rule, so "up" may drop.
    rules.SetValue("up", 1, true);
    EXPECT_EQ(rules.GetValue("up"), 1);
    rules.ResetProperties();
    EXPECT_THAT(values(), Each(5));
}

TEST_F(AchievementManagerTest, AnAchievementUnlocksOnceAllItsPropertiesCount) {
    rules.DefineProperty("runs", 0, ACTIVE_IF_GREATER_THAN, 0, {"a"});
    rules.DefineProperty("metres", 0, ACTIVE_IF_GREATER_THAN, 99, {"b"});
    rules.DefineAchievement("Both", {"runs", "metres"});
    rules.DefineAchievement("Any", {"runs"});

    rules.AddValue("runs", 1);
    EXPECT_THAT(Unlock(), ElementsAre("Any"));
    rules.SetValue("metres", 100);
    // Both properties are active now, but "metres" has tag "b" alone, so a check limited to "a"
    // does not complete "Both".
    EXPECT_THAT(Unlock(Names{"a"}), IsEmpty());
    EXPECT_THAT(Unlock(), ElementsAre("Both"));
    EXPECT_EQ(rules.GetPropValuesInAchievement("Both", "metres"),
              (std::map<std::string, int>{{"current", 100}, {"target", 99}}));

    // Defining an unlocked achievement again does not bring it back. Its record has to be removed
    // first; then it unlocks at once, as "runs" is still 1.
    rules.DefineAchievement("Any", {"runs"});
    EXPECT_THAT(Unlock(), IsEmpty());
    rules.RemoveUnlocked();
    rules.DefineAchievement("Any", {"runs"});
    EXPECT_THAT(Unlock(), ElementsAre("Any"));
}

TEST_F(AchievementManagerTest, UnknownAndRepeatedNamesAreRefused) {
    rules.DefineProperty("p", 1, ACTIVE_IF_EQUALS_TO, 1);
    EXPECT_THROW(rules.DefineProperty("p", 2, ACTIVE_IF_EQUALS_TO, 1), ArgumentError);
    // One unknown name refuses the whole achievement, even though "p" is active. The warning
    // gathers the unknown names, each followed by a line break.
    rules.DefineAchievement("A", {"x", "p", "y"});
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("property \"x\ny\n\". Check")));
    EXPECT_THAT(Unlock(), IsEmpty());
    EXPECT_EQ(rules.GetValue("x"), -1);
}

} // namespace Testing
