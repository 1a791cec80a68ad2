/*
 * Checks how pointer and keyboard input reaches widgets: which object is hit, when a press becomes
 * a click or a drag, and how buttons, toggles, sliders, lists and input fields answer. Helpers
 * such as Press, Move, Release and Click feed in the input, and the tests then read a control's
 * value, the events it raised or what the Widgets service reports as visible or reachable.
 * PointerTest counts the clicks of chosen buttons, and PointerLog writes down the raw pointer
 * events of the object it is added to.
 */
#include "platform/widgets/CanvasTest.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"

namespace Testing {
namespace {

// Center is the middle of the 540 by 960 screen, where a centred widget without a position of its
// own lies.
const Vector2 Center{270, 480}, Outside{10, 10};

// Being an Object lets the fixture pass itself as the owner of the listeners it adds to events.
class PointerTest : public CanvasTest, public virtual Object {
protected:
    void CountClicksOf(const std::string& path) {
        Get<Button>(path)->onClick.Add(this, [this] { ++clicks; });
    }

    /// Whether a click at the centre reaches a counted button.
    bool ClickCounts() {
        clicks = 0;
        Click(Center);
        // Exactly one, so a click that is delivered twice fails as well.
        return clicks == 1;
    }

    int clicks = 0;
};

class PointerLog final : public Component,
                         public virtual IPointerDownHandler,
                         public virtual IPointerUpHandler,
                         public virtual IPointerExitHandler,
                         public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<PointerLog>& type) { type.Base<Component>(); }

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

} // namespace

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnOneObject) {
    Show(R"({"name": "Ok", "template": "Templates/Ui/Button"})");
    const Ref<PointerLog> log = Find("Ui/Ok")->AddComponent<PointerLog>();
    Click(Center);
    EXPECT_EQ(std::exchange(log->heard, ""), "down up click ");

    Press(Center);
    Move(Outside);
    // The object that was pressed hears "up" even though the pointer has left it, but no click
    // follows.
    Release(Outside);
    Press(Outside);
    // This press began elsewhere, so the button hears nothing of its release, not even "up".
    Release(Center);
    EXPECT_EQ(std::exchange(log->heard, ""), "down exit up ");

    Press(Center);
    // The pressed object goes while the pointer is held, so the move and release that follow must
    // cope with a target that no longer exists.
    Find("Ui/Ok")->Destroy();
    Move(Center);
    Release(Center);
    EXPECT_FALSE(Service<Widgets>().IsPointerOverWidget());
}

TEST_F(PointerTest, CoversGroupsOrderAndPausesDecideWhoIsHit) {
    // The cover's colour is fully transparent, yet it still blocks the button, because it comes
    // later and so lies on top. The button has a canvas of its own so that its order can be raised
    // past the cover.
    Show(R"({"name": "Ok", "template": "Templates/Ui/Button",
             "components": {"Canvas": {}, "CanvasGroup": {}}},
            {"name": "Cover", "components": {"Image": {"color": "#00000000"}}})");
    CountClicksOf("Ok");
    EXPECT_FALSE(ClickCounts());
    EXPECT_THAT(Service<Widgets>().ReachableControls(), IsEmpty());
    Get<Canvas>("Ok")->SetOrder(1);
    EXPECT_TRUE(ClickCounts());

    const struct {
        const char* component;
        const char *off, *on;
    } switches[] = {{"Button", R"({"interactable": false})", R"({"interactable": true})"},
                    {"CanvasGroup", R"({"interactable": false})", R"({"interactable": true})"},
                    {"CanvasGroup", R"({"takesHits": false})", R"({"takesHits": true})"},
                    {"Canvas", R"({"enabled": false})", R"({"enabled": true})"}};
    for (const auto& [name, off, on] : switches) {
        // The component is looked up by the name of its type, so that one loop can switch fields
        // of three different classes.
        const Ref<Component> component = Find("Ui/Ok")->GetComponent(*GetTypes().Find(name));
        FromJsonOverwrite(Json::Parse(off), *component);
        EXPECT_FALSE(ClickCounts()) << name << off;
        // Switched on again before the next round, so that each switch is shown to block the click
        // by itself.
        FromJsonOverwrite(Json::Parse(on), *component);
    }

    engine->SetPaused(PauseReason::Advertisement, true);
    EXPECT_FALSE(ClickCounts());
    // Set on the button's own canvas, which then takes clicks although the engine is still paused.
    Write<Canvas>("Ok", R"({"runsWhilePaused": true})");
    EXPECT_TRUE(ClickCounts());
}

TEST_F(PointerTest, ThePointerIsOverAWidgetForTheWholeFrameInWhichThatHides) {
    Show(R"({"name": "Ok", "template": "Templates/Ui/Button", "components": {"Button":
            {"onClick": [{"target": "#", "method": "SetActive", "argument": false}]}}})");
    Click(Center);
    EXPECT_FALSE(Find("Ui/Ok")->IsActive());
    // The click has already hidden the button, but code that asks later in the same frame still
    // learns that the pointer was on a widget. The answer changes with the next Step.
    EXPECT_TRUE(Service<Widgets>().IsPointerOverWidget());
    Step();
    EXPECT_FALSE(Service<Widgets>().IsPointerOverWidget());
}

TEST_F(PointerTest, TogglesAndSlidersFollowThePointer) {
    Show(R"({"name": "Volume", "template": "Templates/Ui/Slider"},
            {"name": "Music", "template": "Templates/Ui/Switch", "position": [0, 200, 0]})");
    std::vector<bool> heard;
    Get<Toggle>("Music")->onValueChanged.Add(this, [&](bool on) { heard.push_back(on); });
    Click(Find("Ui/Music"));
    EXPECT_TRUE(Find("Ui/Music/On")->IsActive() && !Find("Ui/Music/Off")->IsActive());
    Click(Find("Ui/Music"));
    EXPECT_THAT(heard, ElementsAre(true, false));

    Press(Center);
    // The press alone sets the value: the middle of the slider is 0.5, with no move needed.
    EXPECT_NEAR(Get<Slider>("Volume")->Value(), 0.5f, 1e-3);
    // Far above the slider, but the drag goes on; just the horizontal place counts, and at the
    // right edge the value reaches 1.
    Move({539, 100});
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 1);
}

/// Adds to the lists of everything above it when it wakes.
class Sower final : public Component {
public:
    static void Describe(TypeBuilder<Sower>& type) { type.Base<Component>(); }

private:
    void WhenCreated() override {
        // Climbs from the parent to the topmost object, adding a label and a CanvasGroup at each
        // level. This changes lists of children and components that may be in use at that moment.
        for (Ref<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
            SceneObject::Create("Sown", above)->AddComponent<Label>()->SetText("sown");
            above->AddComponent<CanvasGroup>();
        }
    }
};

// "On" starts inactive and is woken by the toggle, so the Sower runs while the canvas is still
// being set up. The label sown in the toggle's object comes before "last", and the one sown in the
// canvas itself after it, being its newest child.
TEST_F(PointerTest, WhatAControlWakesMayAddToTheCanvas) {
    GetTypes().Add<Sower>();
    Show(R"({"components": {"Toggle": {"isOn": true, "shownWhenOn": "#On"}, "ClipRect": {}},
             "children": [{"name": "On", "active": false, "components": {"Sower": {}}}]},
            {"components": {"Label": {"text": "last"}}})");
    EXPECT_THAT(Service<Widgets>().VisibleTexts(), ElementsAre("sown", "last", "sown"));
}

TEST_F(PointerTest, AListScrollsByDragFlingAndWheelAndADragIsNoClick) {
    Show(R"({"name": "List", "template": "Templates/Ui/ScrollList"})");
    const Ref<ScrollView> list = Get<ScrollView>("List");
    for (int row = 0; row < 20; ++row)
        GetResources().Load<SceneObject>("Templates/Ui/Button")->Clone(&list->Content()->Owner());
    // The clones share one name, and the path leads to a single one of them, the row that is
    // pressed below.
    CountClicksOf("List/Viewport/Items/Button");
    // Of the 20 rows, those scrolled out of the viewport are not listed.
    EXPECT_THAT(Service<Widgets>().ReachableControls(), SizeIs(6));

    Press({270, 340});
    Move({270, 336});
    Release({270, 336});
    EXPECT_EQ(clicks, 1) << "a wobble is still a tap";
    Press({270, 340});
    Move({270, 320});
    Move({270, 300});
    // The whole way from the press at 340 to 300 counts, including the first pixels that made it a
    // drag.
    EXPECT_FLOAT_EQ(list->Offset(), 40);
    Release({270, 300});
    // Still 1 from the tap before: a drag released over the same button does not click it.
    EXPECT_EQ(clicks, 1);

    StepSeconds(3);
    const float rest = list->Offset();
    // The offset was 40 at release, so the rest comes from the fling. It must also come to a full
    // stop, which the exact comparison after ten more frames shows.
    EXPECT_GT(rest, 100);
    Step(10);
    EXPECT_EQ(list->Offset(), rest);

    Send({.kind = InputEvent::Kind::Wheel, .wheel = -100});
    // A large wheel movement stops at the end of the list, where the offset is the content's
    // height less the viewport's; the opposite one stops at 0.
    EXPECT_FLOAT_EQ(list->Offset(), list->Content()->Size().y - list->Viewport()->Size().y);
    Send({.kind = InputEvent::Kind::Wheel, .wheel = 100});
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(PointerTest, AnInputFieldCountsCharactersAndShowsThemLiterally) {
    Show(R"({"name": "Name", "template": "Templates/Ui/InputField",
             "components": {"InputField": {"characterLimit": 6}},
             "children": [{"name": "TextArea/Placeholder",
                           "components": {"Label": {"text": "Name"}}}]})");
    std::string heard;
    const Ref<InputField> field = Get<InputField>("Name");
    field->onEndEdit.Add(this, [&](const std::string& text) { heard += "end:" + text; });
    field->onSubmit.Add(this, [&](const std::string& text) { heard += " submit:" + text; });

    // Nothing has the focus yet, so the text is dropped and the placeholder stays.
    TypeText("unheard");
    EXPECT_THAT(Service<Widgets>().VisibleTexts(), ElementsAre("Name"));
    Click(Center);
    PressKey(Key::Backspace);
    // The line break is left out and the limit of 6 keeps "<b>Жук". Backspace then takes off one
    // whole letter, though it is two bytes long. The tag counts as three characters and is shown
    // as typed.
    TypeText("<b>\nЖуки");
    PressKey(Key::Backspace);
    EXPECT_THAT(Service<Widgets>().VisibleTexts(), ElementsAre("<b>Жу"));
    EXPECT_TRUE(Service<Widgets>().HasKeyboardFocus());
    PressKey(Key::Return);
    // Return raises the end of editing first and then the submission. Clicking elsewhere, as
    // below, ends the editing without submitting.
    EXPECT_EQ(std::exchange(heard, ""), "end:<b>Жу submit:<b>Жу");

    Click(Center);
    Click(Outside);
    EXPECT_EQ(heard, "end:<b>Жу");
    EXPECT_FALSE(Service<Widgets>().HasKeyboardFocus());
}

TEST_F(PointerTest, LoweringAnInputFieldsLimitCutsBetweenCharacters) {
    Show(R"({"name": "Name", "template": "Templates/Ui/InputField"})");
    const Ref<InputField> field = Get<InputField>("Name");
    field->SetText("a€😀Ж");
    field->SetCharacterLimit(3);
    // The three characters left take 1, 3 and 4 bytes, so a limit counted in bytes would have cut
    // into the second.
    EXPECT_EQ(field->GetText(), "a€😀");
}

TEST_F(PointerTest, ControlsAreListedWhereAPressReachesThem) {
    Show(R"({"name": "Buy", "template": "Templates/Ui/Button", "position": [0, 200, 0],
             "components": {"Button": {"interactable": false}}},
            {"name": "Terms", "template": "Templates/Ui/Body", "components": {"Label":
             {"text": "Please read all of the <link=terms>terms</link>", "markup": true}}})");
    Find("Ui/Terms")->AddComponent<PointerLog>();
    const std::vector<ReachableControl> controls = Service<Widgets>().ReachableControls();
    ASSERT_THAT(controls, SizeIs(2));
    EXPECT_EQ(controls[0].text, "OK");
    // Raised by 200 from the centre, which is 480 - 200 = 280 on the screen. The button is listed
    // although it is disabled, and marked as such.
    EXPECT_EQ(controls[0].center, Vector2(270, 280));
    EXPECT_FALSE(controls[0].enabled);
    EXPECT_EQ(controls[1].text, "Please read all of the terms");
    // The listed centre is a point on the link and not the middle of the label, where there is
    // plain text and a press would find no link.
    EXPECT_EQ(Get<Label>("Terms")->LinkAt(controls[1].center), "terms");
    EXPECT_EQ(Get<Label>("Terms")->LinkAt(Center), std::nullopt);
}

} // namespace Testing
