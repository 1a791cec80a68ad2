/*
 * Checks how JSON asset files turn into objects, components and settings. The fixture registers
 * Door and DoorConfig and writes one template, Door.json; the tests then load it, clone it,
 * override parts of it or write more files beside it. References run through most of this: a name
 * after "#" has to resolve inside the copy it belongs to, while a path leads to one shared asset.
 * The last test loads faulty files and reads the error log.
 */
#include "platform/scene/BindableEvent.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

struct DoorConfig : Asset {
    static void Describe(TypeBuilder<DoorConfig>& type) {
        type.Base<Asset>().Field("next", &DoorConfig::next).Field("width", &DoorConfig::width);
    }
    Ref<DoorConfig> next;
    int width = 0;
};

struct Door : Component {
    // JSON can set a field only under a name listed here; any other, such as "sped", is logged as
    // a fault.
    static void Describe(TypeBuilder<Door>& type) {
        type.Base<Component>()
            .Field("speed", &Door::speed)
            .Field("parts", &Door::parts)
            .Field("config", &Door::config)
            .Field("onOpen", &Door::onOpen)
            .Method("SetSpeed", &Door::SetSpeed);
    }
    void SetSpeed(int value) { speed = value; }

    int speed = 0;
    std::vector<Ref<SceneObject>> parts;
    Ref<DoorConfig> config;
    BindableEvent<int> onOpen;
};

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        GetTypes().Add<Door, DoorConfig>();
        // "#Handle" names an object within the same template and a bare "#" the object that holds
        // the component, so both have to be resolved again for each copy.
        WriteAsset("Door.json", R"({ // A comment.
            "components": {"Door": {"speed": 1, "parts": ["#Handle"],
                                    "onOpen": [{"target": "#", "method": "Door.SetSpeed"}]}},
            "children": [{"name": "Frame", "children": [{"name": "Handle"}]}]})");
    }
};

TEST_F(AssetsTest, NestedTemplatesAreOverriddenAndKeepTheirOwnReferences) {
    // "Frame/Handle" reaches an object inside the template and changes it, whereas "Bell" matches
    // nothing there and is added as a new child.
    LoadObjects(R"({"template": "Door"},
                   {"template": "Door", "name": "Back", "components": {"Door": {"speed": 2}},
                    "children": [{"name": "Frame/Handle", "active": false}, {"name": "Bell"}]})");
    const auto front = Find("Door")->GetComponent<Door>(),
               back = Find("Back")->GetComponent<Door>();
    EXPECT_EQ(front->speed, 1);
    EXPECT_EQ(back->speed, 2);
    EXPECT_THAT(back->parts, ElementsAre(Find("Back/Frame/Handle")));
    EXPECT_FALSE(back->parts[0]->IsActive());
    EXPECT_TRUE(front->parts[0]->IsActive());
    EXPECT_TRUE(Find("Back/Bell"));
}

TEST_F(AssetsTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    // One reference points inside the door and the other outside it, so that the clone must
    // redirect the first and keep the second.
    LoadObjects(R"({"name": "Wall"},
                   {"template": "Door", "components": {"Door": {"parts": ["#Handle", "#Wall"]}}})");
    const auto copy = Find("Door")->Clone()->GetComponent<Door>();
    EXPECT_THAT(copy->parts, ElementsAre(copy->Owner().Find("Frame/Handle"), Find("Wall")));

    // The event's target is "#", so the clone's event has to set the clone's speed to 7 and leave
    // the original at 1.
    copy->onOpen.Invoke(7);
    EXPECT_EQ(copy->speed, 7);
    EXPECT_EQ(Find("Door")->GetComponent<Door>()->speed, 1);
}

TEST_F(AssetsTest, ATemplateIsLoadedOnceAndOnlyItsClonesRun) {
    const auto door = GetResources().Load<Door>("Door");
    EXPECT_EQ(GetResources().Load<SceneObject>("Door"), &door->Owner());
    EXPECT_FALSE(door->IsRunning());
    EXPECT_TRUE(door->Owner().Clone()->GetComponent<Door>()->IsRunning());
    // A wrong type gives null, and so does a path that climbs out of the asset folder, even where
    // it leads back to the same file.
    EXPECT_FALSE(GetResources().Load<DoorConfig>("Door"));
    EXPECT_FALSE(GetResources().Load<Door>("../assets/Door"));
}

TEST_F(AssetsTest, SettingsReferToEachOtherAndOverlaysReplaceThemFileByFile) {
    WriteAsset("Configs/A.json", R"({"class": "DoorConfig", "next": "Configs/B", "width": 1})");
    WriteAsset("Configs/B.json", R"({"class": "DoorConfig", "width": 2})");
    // The overlay's B takes the place of the whole first B: its width comes from its template A,
    // so it is 1 and not 2. A has no overlay file and still comes from the first source.
    WriteAsset("Overlay/Configs/B.json", R"({"template": "Configs/A", "next": "Configs/A"})");
    GetResources().AddSource(std::make_unique<FolderSource>(TempFolder() / "assets/Overlay"));

    const auto all = GetResources().LoadAll<DoorConfig>("Configs");
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_EQ(all[0]->next->next, all[0]);
    EXPECT_EQ(all[1]->Name(), "B");
    EXPECT_EQ(all[1]->width, 1);
}

TEST_F(AssetsTest, AFaultIsLoggedOnceWithItsFileObjectAndField) {
    const struct {
        const char *members, *message;
    } cases[] = {
        {R"("components": {"Dor": {}})", R"(there is no class "Dor")"},
        {R"("components": {"DoorConfig": {}})", "DoorConfig is not a component"},
        {R"("components": {"Door": {"sped": 1}})", R"(Door has no field "sped")"},
        {R"("components": {"Door": {"speed": "fast"}})", R"("speed": expected a whole number)"},
        {R"("components": {"Door": {"parts": ["#No"]}})", R"("parts": there is no object "#No")"},
        {R"("components": {"Door": {"config": "No"}})",
         R"("config": there is no DoorConfig at "No")"},
        {R"("components": {"Door": {"onOpen": [{"target": "#", "method": "Opn"}]}})", "no method"},
        {R"("components": {"Door": 3})", "expected an object"},
        {R"("positon": [0, 0, 0])", R"(has no field "positon")"},
        {R"("template": "Bad")", "Bad.json nests itself"},
        {R"("template": "No")", "there is no file No.json"},
        {R"("children": [3])", "expected an object"},
    };
    for (const auto& [members, message] : cases) {
        WriteAsset("Bad.json", fmt::format(R"({{"children": [{{"name": "Gate", {}}}]}})", members));
        // Without this the template cached from the previous case would be returned and the new
        // text never read. The second Load then has to add no second error.
        GetResources().Unload("Bad");
        GetResources().Load<SceneObject>("Bad");
        GetResources().Load<SceneObject>("Bad");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith(R"(Bad.json: object "Gate")"),
                                                    HasSubstr(message))));
    }
}

} // namespace
} // namespace Testing
