/*
 * Checks where rectangles end up on the screen, for anchors, offsets, screen sizes, stacked rows
 * and the packaged window and button templates. Each test shows some JSON on a canvas, may change
 * it, and reads bounds or sizes back directly, without a drawing step of its own. Bounds are in
 * pixels with y pointing down from the top left, whereas positions and offsets in the JSON have y
 * pointing up.
 */
#include "platform/widgets/CanvasTest.h"
#include "platform/widgets/Label.h"

namespace Testing {

using LayoutTest = CanvasTest;

// The parent is 540 by 960. A size counts from the anchors: on "BottomEdge", which spans the
// width, -40 gives 540 - 40 = 500, hence 20 to 520. A zero in maxSize sets no limit, so the height
// stays 960. Four anchor numbers are left, bottom, right and top as fractions, so the last case is
// the right half of the bottom quarter.
TEST_F(LayoutTest, AnchorsPlaceARectangle) {
    const struct {
        const char* fields;
        std::vector<int> bounds;
    } cases[] = {
        {R"("size": [100, 60])", {220, 450, 320, 510}},
        {R"("anchor": "TopLeft", "position": [10, -20], "size": [100, 60])", {10, 20, 110, 80}},
        {R"("anchor": "BottomRight", "size": [100, 60])", {440, 900, 540, 960}},
        {R"("anchor": "Top", "pivot": [0, 0.5], "size": [100, 60])", {270, -30, 370, 30}},
        {R"("anchor": "BottomEdge", "size": [-40, 60])", {20, 900, 520, 960}},
        {R"("anchor": "Fill", "margin": [1, 2, 3, 4])", {1, 2, 537, 956}},
        {R"("anchor": "Fill", "maxSize": [100, 0])", {220, 0, 320, 960}},
        {R"("anchor": [0.5, 0, 1, 0.25])", {270, 720, 540, 960}}};
    for (const auto& [fields, bounds] : cases) {
        Show(fmt::format(R"({{"name": "A", "components": {{"RectTransform": {{{}}}}}}})", fields));
        EXPECT_EQ(Bounds("A"), bounds) << fields;
        // Show adds another canvas named "Ui" every time, so without a fresh engine the lookup
        // could find the rectangle of the case before.
        RestartEngine();
    }
}

TEST_F(LayoutTest, AnAnchorNumberThatNamesNoPresetStaysWithinTheParent) {
    Show(R"({"name": "Odd", "components": {"RectTransform": {"anchor": -1}}})");
    EXPECT_THAT(Bounds("Odd"), ElementsAre(0, 0, 540, 960));
}

TEST_F(LayoutTest, OffsetsMoveOneCornerAndTheTransformActsAboutThePivot) {
    Show(R"({"name": "A", "components": {"RectTransform": {"anchor": "Fill", "pivot": [0, 1]}}},
            {"name": "B", "scale": 2, "rotation": [0, 0, 90], "position": [0, 100, 0],
             "components": {"RectTransform": {"pivot": [0, 0], "size": [50, 10]}}})");
    // Raises the bottom edge by 90, to 870; the call below moves the right edge to 500 and the top
    // one to 10. Neither may disturb the corner set by the other.
    Get<RectTransform>("A")->SetOffsetMin({0, 90});
    Get<RectTransform>("A")->SetOffsetMax({-40, -10});
    EXPECT_THAT(Bounds("A"), ElementsAre(0, 10, 500, 870));
    // The pivot lies at (270, 380), 100 above the centre. Scaled, the box is 100 by 20, and the
    // quarter turn makes it reach 100 upwards and 20 to the left.
    EXPECT_THAT(Bounds("B"), ElementsAre(250, 280, 270, 380));
}

TEST_F(LayoutTest, TheReferenceSizeFitsEveryScreenAndTheSafeAreaAvoidsTheNotch) {
    Show(R"({"name": "Page", "components": {"RectTransform": {"size": [540, 960]}}},
            {"name": "Safe", "components": {"RectTransform": {}, "SafeArea": {}}})");
    Resize(1080, 2520);
    // The smaller of 1080/540 = 2 and 2520/960 = 2.625 is used, so the page is 1920 high with 300
    // left over above and below. On the wide screen below, the factor is 480/960 = 0.5.
    EXPECT_THAT(Bounds("Page"), ElementsAre(0, 300, 1080, 2220));
    Resize(960, 480);
    EXPECT_THAT(Bounds("Page"), ElementsAre(345, 0, 615, 480));
    GetScreen().unsafe = {.left = 30, .bottom = 10};
    // The unsafe margins are screen pixels and are not scaled by that 0.5.
    EXPECT_THAT(Bounds("Safe"), ElementsAre(30, 0, 960, 470));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAmongItsActiveChildren) {
    Show(R"({"name": "Row", "components": {
                "RectTransform": {"anchor": "TopLeft", "size": [300, 50]},
                "StackLayout": {"direction": "Row", "spacing": 10, "padding": [5, 5, 5, 5]}},
             "children": [
                {"name": "A", "components": {"RectTransform": {"size": [40, 20]}}},
                {"name": "B", "components": {"RectTransform": {"size": [0, 40], "grow": 1}}}]})");
    EXPECT_THAT(Bounds("Row/A"), ElementsAre(5, 15, 45, 35));
    // Padding leaves 290 of the 300; A takes 40 and the gap 10, so B grows to 240. Once A is
    // inactive its gap goes too, and B gets all 290.
    EXPECT_THAT(Bounds("Row/B"), ElementsAre(55, 5, 295, 45));
    Find("Ui/Row/A")->SetActive(false);
    EXPECT_THAT(Bounds("Row/B"), ElementsAre(5, 5, 295, 45));
}

TEST_F(LayoutTest, TextInARowIsKeptWithinItsHeight) {
    Show(R"({"name": "Row", "template": "Templates/Ui/Card",
             "components": {"StackLayout": {"direction": "Row"}},
             "children": [{"name": "Body", "template": "Templates/Ui/Body"}]})");
    Get<Label>("Row/Body")->SetText("One\nTwo\nThree\nFour");
    // Both heights are read after the text has changed, so the check holds whatever height the
    // template gives the card.
    EXPECT_EQ(Get<RectTransform>("Row/Body")->Size().y, Get<RectTransform>("Row")->Size().y);
}

TEST_F(LayoutTest, AWindowGrowsWithItsTextAndAButtonKeepsALongLabelInside) {
    Show(R"({"name": "Window", "template": "Templates/Ui/WindowPanel", "children": [
                {"name": "Panel/Content", "children": [
                    {"name": "Body", "template": "Templates/Ui/Body"},
                    {"name": "Ok", "template": "Templates/Ui/Button"}]}]})");
    const Ref<Label> body = Get<Label>("Window/Panel/Content/Body");
    body->SetText("One line");
    const float oneLine = Get<RectTransform>("Window/Panel")->Size().y;
    body->SetText("A text so long that it cannot help running on to a second line");
    EXPECT_GT(Get<RectTransform>("Window/Panel")->Size().y, oneLine + 20);
    // Top of the button less bottom of the text: the longer text has to push the button down and
    // not run into the gap.
    EXPECT_EQ(Bounds("Window/Panel/Content/Ok")[1] - Bounds("Window/Panel/Content/Body")[3], 16);

    Get<Label>("Window/Panel/Content/Ok/Content/Label")->SetText(body->GetText());
    EXPECT_FLOAT_EQ(Get<RectTransform>("Window/Panel/Content/Ok/Content/Label")->Size().x, 192);
}

} // namespace Testing
