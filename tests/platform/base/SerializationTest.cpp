/*
 * Takes described types to JSON and back and checks the type registry. Describe lists the fields
 * that reading and writing go through, so Record exercises a base class, numbers, an enumeration,
 * a list of its own type and an optional value together.
 */
#include "platform/base/reflection/Serialization.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

// Wild is 5, not 1, so that a value can't be mistaken for its position in the list.
enum class Mood { Calm, Wild = 5 };

struct Named {
    static void Describe(TypeBuilder<Named>& type) { type.Field("name", &Named::name); }
    std::string name = "nobody";
};

struct Record : Named {
    static void Describe(TypeBuilder<Record>& type) {
        // The base is described first, which is why "name" comes before "gold" in the expected
        // text.
        type.Base<Named>()
            .Field("gold", &Record::gold)
            .Field("speed", &Record::speed)
            .Field("mood", &Record::mood)
            .Field("friends", &Record::friends)
            .Field("rival", &Record::rival);
    }
    int gold = 1;
    float speed = 2;
    Mood mood = Mood::Calm;
    std::vector<Record> friends;
    std::optional<Named> rival;
};

TEST(Serialization, WritesCompactlyInDeclaredOrderAndReadsItBack) {
    // The comparison is by exact text, so it also fixes the form of numbers: 0.1 stays short
    // although it is a float, and a whole float keeps its ".0".
    const std::string text =
        R"({"name":"Жук \"\n\u0001","gold":-7,"speed":0.1,"mood":5,"friends":[)"
        R"({"name":"","gold":1,"speed":2.0,"mood":0,"friends":[],"rival":null}],"rival":{"name":"x"}})";
    EXPECT_EQ(ToJson(FromJson<Record>(Json::Parse(text))).Dump(), text);
}

TEST(Serialization, ReadingOverARecordChangesOnlyWhatIsGiven) {
    Record record;
    // A number too large for the field saturates, an enumeration may be given by name, and both
    // the comment and the unknown key are passed over.
    FromJsonOverwrite(Json::Parse(R"({"gold": 1e30, "mood": "Wild", /* new */ "other": []})"),
                      record);
    EXPECT_EQ(record.name, "nobody");
    EXPECT_EQ(record.gold, std::numeric_limits<int>::max());
    EXPECT_EQ(record.mood, Mood::Wild);
}

TEST(Serialization, BadJsonIsAnErrorThatChangesNothing) {
    // Most cases give a good "gold" before the fault, so a reader that stored fields as it went
    // would leave 9 behind. The last one nests 100,000 deep under an unknown key, which must end
    // in an error and not in an exhausted stack.
    const std::string cases[] = {"",
                                 "null",
                                 "[]",
                                 R"({"gold": 9)",
                                 R"({"gold": 9} trailing)",
                                 R"({"gold": 9, "speed": "fast"})",
                                 R"({"gold": 9.5})",
                                 R"({"gold": 9, "mood": "Sad"})",
                                 R"({"gold": 9, "friends": [{"name": 3}]})",
                                 R"({"gold": 9, "other": )" + std::string(100'000, '[')};
    for (const std::string& text : cases) {
        Record record;
        EXPECT_THROW(FromJsonOverwrite(Json::Parse(text), record), FormatError)
            << text.substr(0, 50);
        EXPECT_EQ(ToJson(record), ToJson(Record()));
    }
}

TEST(Reflection, KnowsNamesBasesAndEnumerations) {
    TypeRegistry types;
    types.Add<Record>();
    EXPECT_EQ(types.Find("Testing.Record, SomeLibrary"), &TypeOf<Record>());
    EXPECT_TRUE(types.Find("Record")->Is<Named>());
    EXPECT_FALSE(TypeOf<Named>().Is<Record>());
    EXPECT_EQ(EnumName(Mood::Wild), "Wild");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Mood>(63)), "63");
}

} // namespace
} // namespace Testing
