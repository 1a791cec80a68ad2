/*
 * Reaches members, constructors, operators and types by name at run time through `Expose`. The
 * small types at the top tell the reflection about themselves in `Describe`, and the tests wrap
 * their values and read, write, call or compare them. What can be found depends both on what was
 * described and on the flags of the wrapper, which some tests change halfway. Operations without a
 * result give an empty optional, while failed lookups and conversions throw.
 */
#include "ui/reflection/Expose.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace CorvexFramework::Utils;
using enum Expose::Operation;

struct Money {
    static void Describe(TypeBuilder<Money>& type) {
        Members(type.Field("cents", &Money::cents)).Operators();
    }

    // Addition is the one arithmetic operator here, so subtracting `Money` has to come out as
    // "none".
    Money operator+(const Money& other) const { return {cents + other.cents}; }
    auto operator<=>(const Money&) const = default;

    int cents = 0;
};

struct Owned {
    static void Describe(TypeBuilder<Owned>& type) {
        Members(type).Field("owner", &Owned::owner).StaticField("count", &count);
    }

    // Static, so a value written by a test outlives that test.
    static inline int count = 0;
    std::string owner = "nobody";
};

/// Its second base does not share its address.
struct Purse : Money, Owned {
    static void Describe(TypeBuilder<Purse>& type) {
        type.Base<Money>().Base<Owned>().Field("spare", &Purse::spare).Method("Pay", &Purse::Pay);
        // The "Say" overloads run from no argument to one that takes anything, so the answer names
        // the one chosen. Of the two "Make" for `int` the first throws, so the call succeeds only
        // if the second is picked. One indexer is read and written by text, the other is read by
        // two numbers: 1 and 2 give 12. `NonPublic` stands just before "secret", which is hidden
        // without the matching flag.
        Members(type)
            .Constructor<std::string>()
            .Property("Coins", &Purse::Coins, &Purse::SetCoins)
            .Indexer(
                [](const Purse& self, const std::string& key) { return self.pockets.at(key); },
                [](Purse& self, const std::string& key, int value) { self.pockets[key] = value; })
            .Indexer([](const Purse&, int row, int column) { return row * 10 + column; })
            .Method("Say", [](const Purse&) { return "nothing"; })
            .Method("Say", [](const Purse&, int) { return "number"; })
            .Method("Say", [](const Purse&, const Owned& other) { return other.owner; })
            .Method("Say", [](const Purse&, const Variant&) { return "anything"; })
            .Method<int>("Make", [](const Purse&) -> int { throw Error("Not this one"); })
            .Method<int>("Make", &Purse::Make<int>)
            .Method<double>("Make", &Purse::Make<double>)
            .StaticMethod("Worth", [](const Purse& purse, int rate) { return purse.cents * rate; })
            .Field("appraisers", &Purse::appraisers)
            .Field("onPaid", &Purse::onPaid)
            .Field("notes", &Purse::notes)
            .NonPublic()
            .Field("secret", &Purse::secret);
    }

    Purse() = default;
    explicit Purse(std::string name) { owner = std::move(name); }

    // Whole division: cents that do not fill a coin are dropped.
    int Coins() const { return cents / 100; }
    void SetCoins(int coins) { cents = coins * 100; }
    int Pay(int amount) { return cents -= amount; }
    template <class T>
    T Make() const {
        // Gives 2 for `int` and 2.5 for `double`, so the result shows which instantiation ran.
        return T(2.5);
    }

    Money spare;
    std::map<std::string, int> pockets;
    std::vector<std::function<int(int)>> appraisers;
    Event<int> onPaid;
    std::vector<int> notes{5, 10};
    int secret = 7;
};

// Shares its short name with `Other::Door`, which makes a lookup of "Door" ambiguous.
struct Door : Component {
    static void Describe(TypeBuilder<Door>& type) {
        type.Base<Component>().Field("next", &Door::next).Field("width", &Door::width);
    }

    Ref<Door> next;
    float width = 1;
};

template <class T>
struct Crate {
    // `InstanceOf` ties this instance to the open template and its argument, so that it can be
    // found from the two. The word `template` is required because the type of `Members(type)`
    // depends on `T`.
    static void Describe(TypeBuilder<Crate>& type) {
        Members(type).template InstanceOf<Crate, T>().Field("item", &Crate::item);
    }

    T item{};
};

namespace Other {
struct Door {
    static void Describe(TypeBuilder<Door>&) {}
};
} // namespace Other

Expose Wrap(const Variant& value) {
    return Expose::FromObject(value);
}

// Puts the type before the text, so "int 3" and "Decimal 3" differ; an operation without a result
// reads "none".
std::string TextOf(const std::optional<Expose>& result) {
    return result ? result->Type->Name() + " " + result->ToString() : "none";
}

// Catches `E` and types derived from it; another exception passes through and fails the test.
template <class E, class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    return "nothing thrown";
}

using ExposeTest = EngineTest;

TEST_F(ExposeTest, ANameIsAPropertyAFieldOrAnIndex) {
    Expose purse = Wrap(Purse("Ann"));
    // The property stores 3 * 100 = 300 cents, which the next line copies into the spare purse.
    purse.Set("Coins", 3);
    purse["spare"]["cents"] = purse["cents"];
    // There is no member "left", so the name goes to the text indexer and becomes a pocket.
    purse["left"] = Wrap(4);
    // The nested assignment reached the wrapped purse itself, not a copy of its `spare`.
    EXPECT_EQ(purse.As<Purse>()->spare.cents, 300);
    EXPECT_EQ(purse.Get("owner").As<std::string>(), "Ann");
    EXPECT_EQ(purse.Get("left").As<int>(), 4);
    EXPECT_EQ((*purse[{1, 2}]).As<int>(), 12);
    EXPECT_EQ(purse.Get("notes").GetEnumerator().at(1).As<int>(), 10);
    // A string is not taken for a list of characters.
    EXPECT_THAT(purse.Get("owner").GetEnumerator(), IsEmpty());

    // The text indexer is tried and has no such pocket; the error still speaks of a missing
    // member.
    EXPECT_EQ(MessageOf<MissingMemberError>([&] { purse.Get("right"); }),
              "Member 'Purse.right' not found.");
    EXPECT_EQ(MessageOf<MissingMemberError>([&] { purse.Get(1); }),
              "Member 'Purse.Indexer' not found.");
    // "right" could only be a pocket, and pockets hold numbers, so nothing fits. "cents" does
    // exist, so there it is the conversion that fails.
    EXPECT_THROW(purse.Set("right", "text"), MissingMemberError);
    EXPECT_THROW(purse.Set("cents", "text"), InvalidCastError);
    EXPECT_THROW(purse.As<int>(), InvalidCastError);

    EXPECT_EQ(purse.Get("secret").As<int>(), 7);
    purse.Flag &= ~Expose::NonPublic;
    EXPECT_THROW(purse.Get("secret"), MissingMemberError);
}

TEST_F(ExposeTest, ASceneObjectIsFollowedButNotKept) {
    GetTypes().Add<Door>();
    Reflect<Ref<Door>>();
    const Ref<Door> front = Spawn<Door>(), back = Spawn<Door>();
    // Wrapped as a plain `Component`, yet `next` is found, because the lookup goes by the object's
    // real type.
    const Expose door = Wrap(Ref<Component>(front));
    // An empty reference reads as no value.
    EXPECT_FALSE(door.Get("next").Value.HasValue());
    door.Set("next", back);
    const Expose next = door.Get("next");
    next.Set("width", 2.f);
    EXPECT_EQ(back->width, 2);
    EXPECT_TRUE(next.As<Ref<Door>>() == back && next == back && next != front);
    EXPECT_THROW(door.Set("next", 1), InvalidCastError);

    back->Owner().Destroy();
    Step();
    // The wrapper does not keep the object alive: once it is destroyed, reading through it throws.
    EXPECT_THROW(next.Get("width"), EmptyRefError);
}

TEST_F(ExposeTest, ACallPicksItsOverloadOrInstantiation) {
    Expose purse = Wrap(Purse());
    // The purse is accepted as an `Owned`, its second base, so its address has to be adjusted on
    // the way. 1.5 is not cut down to the `int` overload but goes to the one that takes anything,
    // as does null.
    const std::pair<Expose::Arguments, const char*> cases[] = {{{}, "nothing"},
                                                               {{1}, "number"},
                                                               {{Wrap(Purse("Bo"))}, "Bo"},
                                                               {{1.5}, "anything"},
                                                               {{nullptr}, "anything"}};
    for (const auto& [args, answer] : cases)
        EXPECT_EQ(purse.Call("Say", args).ToString(), answer);
    EXPECT_EQ(purse.Call("Pay", {30}).As<int>(), -30);
    // Too few arguments and an argument of the wrong type are different errors.
    EXPECT_THROW(purse.Call("Pay"), ArgumentError);
    EXPECT_THROW(purse.Call("Pay", {"text"}), MissingMemberError);

    EXPECT_EQ(TextOf(purse.Call<int>("Make")), "int 2");
    EXPECT_EQ(TextOf(purse.Call<double>("Make")), "double 2.5");
    EXPECT_THROW(purse.Call<bool>("Make"), MissingMemberError);

    EXPECT_THROW(purse.Call("Worth", {2}), MissingMemberError);
    // "Worth" is static, so it is invisible until this flag is set. The wrapped purse then fills
    // its first parameter, and its -30 cents from "Pay" times 2 make -60.
    purse.Flag |= Expose::Static;
    EXPECT_EQ(purse.Call("Worth", {2}).As<int>(), -60);
}

TEST_F(ExposeTest, CallingAFieldCallsEveryFunctionInIt) {
    std::vector<int> heard;
    Purse purse;
    purse.appraisers = {[&](int n) { return heard.emplace_back(n); }, [](int n) { return n * 2; }};
    purse.onPaid.Add([&](int n) { heard.push_back(n); });
    // Both functions run, as `heard` shows, and the result is that of the last: 4 * 2 = 8.
    EXPECT_EQ(Wrap(purse).Call("appraisers", {4}).As<int>(), 8);
    Wrap(purse).Call("onPaid", {5});
    EXPECT_THAT(heard, ElementsAre(4, 5));
    // With no function in it, the field counts as a missing member.
    EXPECT_THROW(Wrap(Purse()).Call("appraisers", {4}), MissingMemberError);
}

TEST_F(ExposeTest, ATypeOffersItsConstructorsAndStaticMembers) {
    Expose type = *Expose::FromType(&TypeOf<Purse>());
    EXPECT_EQ(type.New({"Cy"}).Get("owner").ToString(), "Cy");
    EXPECT_EQ(type.New().Get("owner").ToString(), "nobody");
    EXPECT_TRUE(*Expose::FromType(&TypeOf<Door>())->New().Get("width").As<float>() == 1);
    EXPECT_EQ(MessageOf<MissingMemberError>([&] {
                  type.New({1, nullptr});
              }),
              "Member 'Testing.Purse..ctor(int, Platform.Object)' not found.");

    // The static field belongs to the base `Owned` and is reached through `Purse`, which works as
    // long as `FlattenHierarchy` is set. An instance member such as "owner" cannot be read from
    // the type alone.
    type.Set("count", 3);
    EXPECT_EQ(Owned::count, 3);
    EXPECT_THROW(type.Get("owner"), MissingMemberError);
    type.Flag &= ~Expose::FlattenHierarchy;
    EXPECT_THROW(type.Get("count"), MissingMemberError);
}

TEST_F(ExposeTest, TypesAreFoundByNameAndGenericsClosedOverRegisteredArguments) {
    GetTypes().Add<Door, Other::Door, Crate<int>, Crate<std::string>>();
    const Type& crate = TypeOf<Generic<Crate>>();
    EXPECT_EQ(Expose::GetType("Testing.Other.Door"), &TypeOf<Other::Door>());
    EXPECT_EQ(Expose::GetType("Window"), nullptr);
    // Two registered types share this short name; the full name above tells them apart.
    EXPECT_THROW(Expose::GetType("Door"), AmbiguousMatchError);
    EXPECT_EQ(Expose::GetType(std::vector<std::string>{"Crate", "string"}),
              &TypeOf<Crate<std::string>>());
    EXPECT_EQ(TextOf(Expose::FromType(&crate, {&TypeOf<int>()})->New().Get("item")), "int 0");

    // The faults in order: no types, a template without its argument, a first type that is no
    // template, and an instance that was never registered. C++ cannot instantiate a template at
    // run time, so just the registered instances can be found.
    const std::pair<Expose::Types, const char*> faults[] = {
        {{}, "Requires one or more"},
        {{&crate}, "Missing generic type parameter"},
        {{&TypeOf<int>(), &crate}, "Missing generic type definition"},
        {{&crate, &TypeOf<bool>()}, "Crate is not registered"}};
    for (const auto& fault : faults)
        EXPECT_THAT(MessageOf<ArgumentError>([&] { Expose::GetType(fault.first); }),
                    StartsWith(fault.second));

    EXPECT_TRUE(Expose::Is(TypeOf<Crate<int>>(), crate));
    EXPECT_FALSE(Expose::Is(TypeOf<Purse>(), crate));
    // An instance over the open parameter leads back to the template itself, while one with a real
    // argument stays as it is.
    EXPECT_EQ(&Expose::ToBaseClass(TypeOf<Crate<OpenParameter>>()), &crate);
    EXPECT_EQ(&Expose::ToBaseClass(TypeOf<Crate<int>>()), &TypeOf<Crate<int>>());
}

TEST_F(ExposeTest, ValuesCompareByOperatorThenAsNumbersThenByThemselves) {
    // Numbers of different types compare by value, and null equals null.
    EXPECT_TRUE(Wrap(2) == Wrap(2.0) && 2.5f != Wrap(2) && Wrap(nullptr) == Wrap(nullptr));
    EXPECT_TRUE(Wrap("a") == "a" && Wrap("a") != nullptr && Wrap(Money{1}) == Money{1});
    // Null comes before a number, and text is ordered as text.
    EXPECT_TRUE(Wrap(3) > 2.5 && 2 <= Wrap(2) && Wrap("a") < "b" && Wrap(nullptr) < 0);
    // 1e30 is beyond the largest `Decimal`, about 7.9e28, but can still be compared.
    EXPECT_TRUE(Wrap(Money{2}) >= Wrap(Money{1}) && Wrap(1e30) > 1e29);
    EXPECT_THROW((void)(Wrap(3) > "2"), ArgumentError);
    EXPECT_EQ(Wrap("key").GetHashCode(), Wrap("key").GetHashCode());

    EXPECT_EQ(MessageOf<InvalidCastError>([] { Expose::ToInt(nullptr); }),
              "null (Platform.Object) can not cast to int.");
    // A fraction is refused, not cut off.
    EXPECT_THROW(Expose::ToInt(2.5), FormatError);
    EXPECT_THROW(Expose::ToDecimal(1e30), FormatError);
}

TEST_F(ExposeTest, ArithmeticIsDecimalUnlessTheTypeHasItsOwn) {
    // As `double` the sum would be 0.30000000000000004; decimal arithmetic gives exactly 0.3.
    EXPECT_EQ(TextOf(Wrap(0.1) + 0.2), "Decimal 0.3");
    EXPECT_EQ(TextOf(1 - Wrap(2.5)), "Decimal -1.5");
    // With text on either side, addition joins the two, and null adds nothing.
    EXPECT_EQ(TextOf(Wrap("a") + 1), "string a1");
    EXPECT_EQ(TextOf(1 + Wrap("a")), "string 1a");
    EXPECT_EQ(TextOf(Wrap(nullptr) + "a"), "string a");
    EXPECT_EQ(TextOf((Wrap(Money{1}) + Money{2})->Get("cents")), "int 3");
    EXPECT_EQ(TextOf(Wrap(Money{1}) - Money{2}), "none");

    const Decimal largest = Decimal::Parse("79228162514264337593543950335");
    // A shift by 33 counts as 33 - 32 = 1 for an `int`. Bits need whole numbers, so 6.5 gives
    // "none", as do division by zero and overflow. A remainder takes the sign of the left side:
    // -7.5 by 2 leaves -1.5. The largest value less 0.5 has no room for its decimal and is rounded
    // to the even 334 at its end.
    const struct {
        Variant left;
        Expose::Operation op;
        Variant right;
        const char* result;
    } cases[] = {{1, op_LeftShift, 33, "int 2"},
                 {-8, op_RightShift, 1, "int -4"},
                 {6, op_ExclusiveOr, 3, "int 5"},
                 {6.5, op_BitwiseAnd, 3, "none"},
                 {2, op_GreaterThanOrEqual, 3, "bool False"},
                 {2, op_LessThanOrEqual, 3, "bool True"},
                 {2, op_UnaryNegation, 3, "none"},
                 {1.5, op_Multiply, 2, "Decimal 3.0"},
                 {-2, op_Division, 3, "Decimal -0.6666666666666666666666666667"},
                 {1, op_Division, 8, "Decimal 0.125"},
                 {1, op_Division, 0, "none"},
                 {-7.5, op_Modulus, 2, "Decimal -1.5"},
                 {largest, op_Subtraction, 0.5, "Decimal 79228162514264337593543950334"},
                 {largest, op_Addition, 1, "none"}};
    for (const auto& [left, op, right, result] : cases)
        EXPECT_EQ(TextOf(Expose::DoOperation(Wrap(left), right, op)), result) << EnumName(op);
}

} // namespace

} // namespace Testing
