/*
 * Fills lists, star bars and toolbars with values and checks which items are shown, reused, hidden
 * or clicked. The scenes are JSON in which one child, "Row", serves as the template that a set
 * copies for its items. `NumberRow` records the calls it gets, so the tests can see the order of
 * its setup and whether an item was filled again without need. The endless list keeps a few rows
 * and refills them in `UpdateElements`, which the tests call after scrolling.
 */
#include "ui/PiecesTest.h"
#include "ui/lists/InfiniteElementSet.h"
#include "ui/lists/StarBar.h"
#include "ui/lists/Toolbar.h"
#include "ui/widgets/AsyncButton.h"
#include "ui/widgets/DownloadabeRawImage.h"

namespace Testing {
namespace {

struct NumberRow final : ElementFor<int> {
    static void Describe(TypeBuilder<NumberRow>& type) { type.Base<Element>(); }

    // Writes "late" if the object is already active, so the expected "init" proves that a row is
    // prepared before it is switched on.
    void Init() override { calls += Owner().IsActiveSelf() ? "late " : "init "; }
    void OnClicked() override { calls += "clicked "; }
    void OnSetUp(const int& number) override {
        ++binds;
        // Larger numbers are left out of the text, but `binds` counts them all the same.
        if (number < 10)
            calls += fmt::format("{} ", number);
    }

    std::string calls;
    int binds = 0;
};

struct Tab final : ITab {
    Tab(std::string name, std::string icon) : name(std::move(name)), icon(std::move(icon)) {}

    std::string Name() const override { return name; }
    Ref<Sprite> Icon() const override {
        return GetResources().Load<Sprite>("Sprites/Icons/" + icon);
    }

    std::string name, icon;
};

struct ClickCounter final : virtual Object {
    // Reads the value at the time of the click, so a reused row reports what it shows now.
    void OnClick(const Ref<ElementFor<int>>& row) { values.push_back(row->Value()); }

    std::vector<int> values;
};

class ListsTest : public PiecesTest {
protected:
    // The type has to be known before a scene names "NumberRow" as a component.
    ListsTest() { GetTypes().Add<NumberRow>(); }

    Ref<ElementSet> ShowColumn() {
        return Show<ElementSet>(
            R"({"name": "Set", "components": {"StackLayout": {}, "ElementSet": {}},
            "children": [{"name": "Row", "template": "Templates/Ui/Card", "components": {"NumberRow": {}}}]})");
    }

    /// A viewport of 500, and rows 100 apart.
    Ref<InfiniteElementSet> ShowLongList() {
        return Show<InfiniteElementSet>(R"({"template": "Templates/Ui/InfiniteList",
            "components": {"InfiniteElementSet": {"element": "#Row", "spacing": 10},
                           "RectTransform": {"size": [424, 513]}},
            "children": [{"name": "Viewport/Items", "children": [
                {"name": "Row", "template": "Templates/Ui/Card", "components": {"NumberRow": {},
                 "RectTransform": {"anchor": "TopEdge", "size": [0, 90]}}}]}]})");
    }

    // Gives the values in the set's own order, which after scrolling need not be the order on
    // screen.
    static std::vector<int> Shown(const ElementSet& set) {
        std::vector<int> values;
        for (const Ref<NumberRow>& row : set.GetActiveElements<NumberRow>())
            values.push_back(row->Value());
        return values;
    }
};

TEST_F(ListsTest, ASetReusesItsItemsAndHidesTheSurplus) {
    const Ref<ElementSet> set = ShowColumn();
    set->SetUp<NumberRow>(std::vector{1, 2, 3});
    // The first item now takes the 4; the other two are hidden but keep their 2 and 3.
    set->SetUp<NumberRow>(std::vector{4});
    EXPECT_THAT(Shown(*set), ElementsAre(4));
    // Hidden items can still be reached by index. A wrong type gives an empty reference, while an
    // index past the last item throws.
    EXPECT_EQ(set->GetElementAt<NumberRow>(2)->Value(), 3);
    EXPECT_FALSE(set->GetElementAt<StarElement>(2));
    EXPECT_THROW(set->GetElementAt<NumberRow>(3), ArgumentOutOfRangeError);

    // The filler turns each text into its length plus 4: "a" becomes 5 and "bb" becomes 6.
    set->SetUp<NumberRow>(std::vector<std::string>{"a", "bb"},
                          [](const std::string& text, NumberRow& row) {
                              row.SetUp(static_cast<int>(text.size()) + 4);
                          });
    // One "init" though the row was filled twice: it was created with 2, skipped when the set held
    // a single value, and used again for 6.
    EXPECT_EQ(set->GetElementAt<NumberRow>(1)->calls, "init 2 6 ");
    EXPECT_EQ(set->ActiveElementsCount(), 2);
    EXPECT_THAT(set->Owner().GetComponentsInChildren<NumberRow>(), SizeIs(2));
    // The template itself and the three items made for the first fill.
    EXPECT_THAT(set->Owner().Children(), SizeIs(4));
}

TEST_F(ListsTest, AClickIsHeardOnceAndOnlyFromAnInteractableItem) {
    const Ref<ElementSet> set = ShowColumn();
    ClickCounter clicks;
    // The same listener is given at both fills. If it were added instead of replaced, one click
    // would be heard twice.
    for (int fill = 0; fill < 2; ++fill)
        set->SetUp<NumberRow>(std::vector{7, 8}, {&clicks, &ClickCounter::OnClick});
    const Ref<NumberRow> row = set->GetElementAt<NumberRow>(1);
    Click(&row->Owner());
    row->SetInteractable(false);
    Click(&row->Owner());
    EXPECT_THAT(clicks.values, ElementsAre(8));
    EXPECT_EQ(row->calls, "init 8 8 clicked ");
}

TEST_F(ListsTest, ASetWithoutTheRightTemplateSaysSoAndStaysAsItWas) {
    const Ref<ElementSet> set = ShowColumn();
    set->SetUp<NumberRow>(std::vector{1});
    // The template has no `StarElement`, so nothing changes and the row with 1 stays. The set
    // spawned below has no template at all and reports a different error.
    set->SetUp<StarElement>(std::vector{true, false});
    Spawn<ElementSet>()->SetUp<NumberRow>(std::vector{1});
    EXPECT_THAT(Shown(*set), ElementsAre(1));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot init ElementSet <b>Set</b> for type <b>StarElement</b>!  "
                            "<b>Row</b> does not have this component attached!",
                            "Cannot init ElementSet <b>ElementSet</b>, element source is null!"));
}

TEST_F(ListsTest, AStarBarLightsItsFirstStars) {
    const Ref<StarBar> bar = Show<StarBar>(R"({"template": "Templates/Ui/StarBar"})");
    // The pair is the lit stars and the total. Lit stars stop at the total, so 4 of 3 lights
    // three, and a total of 0 or less shows none. One bar serves all cases, so it must also
    // shrink.
    const std::pair<StarCount, std::string> cases[] = {
        {{2, 5}, "**..."}, {{0, 3}, "..."}, {{4, 3}, "***"}, {{1, 0}, ""}, {{1, -1}, ""}};
    for (const auto& [count, expected] : cases) {
        bar->SetUp(count);
        std::string stars;
        for (const Ref<StarElement>& star : bar->Owner().GetComponentsInChildren<StarElement>())
            stars += star->Owner().Find("Lit")->IsActive() ? '*' : '.';
        EXPECT_EQ(stars, expected);
    }
}

TEST_F(ListsTest, AToolbarSelectsTheTabThatIsTapped) {
    const Ref<Toolbar> toolbar = Show<Toolbar>(R"({"template": "Templates/Ui/Toolbar"})");
    Tab distance("Distance", "Distance"), gold("Gold", "Coin");
    std::vector<int> heard;
    toolbar->SelectedTab().OnValueChanged.Add([&](int index) { heard.push_back(index); });
    const auto marks = [&] {
        std::string text;
        for (const auto& button : toolbar->Owner().GetComponentsInChildren<ToolbarButton>())
            text += button->Selected() && button->Owner().Find("On")->IsActive() ? '*' : '.';
        return text;
    };

    toolbar->SetUp({&distance, &gold}, 0);
    // Setting up raises the event with 0 but marks no button; marks appear with a selection made
    // afterwards.
    EXPECT_EQ(marks(), "..");
    Tap("Gold");
    Tap("Gold");
    EXPECT_EQ(marks(), ".*");
    toolbar->SetSelected(-1);
    EXPECT_EQ(marks(), "..");
    // The second tap on "Gold" is heard as well, although the selection stays the same.
    EXPECT_THAT(heard, ElementsAre(0, 1, 1, -1));
}

TEST_F(ListsTest, AHundredThousandValuesKeepSixRowsThatAreRightAfterAnyScroll) {
    const Ref<InfiniteElementSet> list = ShowLongList();
    const Ref<ScrollView> scroll = list->GetComponent<ScrollView>();
    list->SetUp<NumberRow>(std::views::iota(0, 100'000));
    // 100,000 rows at 100 apart.
    EXPECT_EQ(scroll->Content()->Size().y, 10'000'000);

    // The top row is the offset divided by 100, rounded up, less 1, and at least 0: 100 gives 0
    // and 101 gives 1. An offset of 1e9 is held at 10,000,000 - 500 = 9,999,500, hence 99,994. The
    // stops mix long jumps with a move by one row, from 314 to 313.
    const std::pair<float, int> stops[] = {{100, 0},
                                           {101, 1},
                                           {5'000'050, 50'000},
                                           {1e9f, 99'994},
                                           {9'999'000, 99'989},
                                           {31'416, 314},
                                           {31'350, 313},
                                           {0, 0}};
    for (const auto& [offset, top] : stops) {
        scroll->ScrollTo(offset);
        list->UpdateElements<NumberRow>();
        // Unordered, because a reused row keeps its place in the set whatever value it takes.
        EXPECT_THAT(Shown(*list),
                    UnorderedElementsAre(top, top + 1, top + 2, top + 3, top + 4, top + 5));
        for (const Ref<NumberRow>& row : list->GetActiveElements<NumberRow>()) {
            const float belowTop = row->GetRectTransform()->ScreenRect().min.y -
                                   scroll->Viewport()->ScreenRect().min.y;
            // Near 10,000,000 a `float` moves in steps of 1, which the tolerance of 1.5 leaves
            // room for.
            EXPECT_NEAR(belowTop, row->Value() * 100.0 - scroll->Offset(), 1.5) << offset;
        }
    }
    // Six rows and the template, after all those jumps.
    EXPECT_THAT(scroll->Content()->Owner().Children(), SizeIs(7));
}

TEST_F(ListsTest, ALongListFollowsADragAndStartsAfreshAtEachFill) {
    const Ref<InfiniteElementSet> list = ShowLongList();
    list->SetUp<NumberRow>(std::views::iota(0, 20));
    Press({270, 700});
    Move({270, 680});
    Move({270, 450});
    list->UpdateElements<NumberRow>();
    // The drag of about 250 leaves row 2 at the top. The rows that held 0 and 1 are filled again
    // with 6 and 7, and the four between are not touched, so row 2 was bound once.
    EXPECT_THAT(Shown(*list), ElementsAre(6, 7, 2, 3, 4, 5));
    EXPECT_EQ(list->GetElementAt<NumberRow>(2)->binds, 1);
    EXPECT_THROW(
        (list->GetComponent<ScrollView>()->ScrollTo(900), list->UpdateElements<StarElement>()),
        InvalidCastError);

    // The list was left scrolled far down, yet each fill begins at 0 and in order. With fewer
    // values than rows, the surplus rows are hidden.
    for (const int count : {6, 3, 0}) {
        list->SetUp<NumberRow>(std::views::iota(0, count));
        list->UpdateElements<NumberRow>();
        EXPECT_TRUE(std::ranges::equal(Shown(*list), std::views::iota(0, count))) << count;
    }
}

TEST_F(ListsTest, ThePackagedPiecesFitInOneWindow) {
    Start();
    const Ref<Toolbar> toolbar =
        Show<Toolbar>(R"({"template": "Templates/Ui/WindowPanel", "children": [
        {"name": "Panel/Content", "children": [
            {"template": "Templates/Ui/Toolbar"},
            {"template": "Templates/Ui/InfiniteList",
             "components": {"InfiniteElementSet": {"element": "#Row"}, "RectTransform": {"size": [424, 230]}},
             "children": [{"name": "Viewport/Items", "children": [
                {"name": "Row", "template": "Templates/Ui/Card", "components": {"NumberRow": {},
                 "RectTransform": {"anchor": "TopEdge", "size": [0, 80]}},
                 "children": [{"template": "Templates/Ui/StarBar"}, {"template": "Templates/Ui/Avatar",
                    "components": {"RectTransform": {"anchor": "Left", "position": [12, 2]}}}]}]}]},
            {"template": "Templates/Ui/WalletPill"},
            {"template": "Templates/Ui/LinkText", "components": {"Label": {"text":
                "Read the <link=\"https://example.com\"><u><color=#1F6FD6>rules</color></u></link> first."}}},
            {"template": "Templates/Ui/SimpleToggle", "components": {"SimpleToggle": {"isOn": true}}},
            {"template": "Templates/Ui/AsyncButton"}]}]})");
    SceneObject& content = *toolbar->Owner().Parent();
    Tab distance("Distance", "Distance"), gold("Gold", "Coin"), friends("Friends", "None");
    toolbar->SetUp({&distance, &gold, &friends}, 0);
    // Needed for a visible mark, since `SetUp` alone leaves the buttons unmarked.
    toolbar->SetSelected(0);
    content.GetComponentInChildren<InfiniteElementSet>()->SetUp<NumberRow>(
        std::views::iota(0, 9), [](int number, NumberRow& row) {
            // Rows from 5 on ask for more stars than there are and show five. Row 1 gets a promise
            // that never ends, so its picture stays in the loading state.
            row.Owner().GetComponentInChildren<StarBar>()->SetUp({number + 1, 5});
            row.Owner().GetComponentInChildren<DownloadabeRawImage>()->SetUp(
                number == 1 ? Promise<Ref<Texture>>::Create() : IPromise<Ref<Texture>>());
        });
    // Each press starts a promise that nobody resolves, so after the tap the button stays busy and
    // its "OK" is gone.
    content.GetComponentInChildren<AsyncButton>()->Init(&Promise<>::Create);
    Tap("OK");
    EXPECT_THAT(Texts(),
                AllOf(Contains("Friends"), Contains("Read the rules first."), Not(Contains("OK"))));
    Photograph("Pieces");
}

} // namespace

} // namespace Testing
