/*
 * Drives the pointer manager through queued input and checks which calls reach objects with a 2D
 * collider. The fixture boots the manager, loads a camera and a hidden cover, and places
 * clickables that write their calls down as text. Presses and releases take one frame apiece, so a
 * gesture spans two steps, and what was remembered from the press decides what the release does.
 */
#include "modules/pointer/EventsManager.h"

#include "modules/RegisterTypes.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider2D.h"
#include "support/AppTest.h"

namespace Testing {
namespace {

/// Writes down the calls that it gets.
class Clickable final : public Component, public IPhysics2DClick {
public:
    static void Describe(TypeBuilder<Clickable>& type) { type.Base<Component>(); }

    bool IsPointerDown() const override { return pointerDown; }
    void SetPointerDown(bool down) override { pointerDown = down; }
    void OnClick(Vector3) override { calls += "click "; }
    void OnPointerDown(Vector3) override {
        calls += "down ";
        if (broken)
            throw Error("broken");
    }
    void OnPointerUp(Vector3) override { calls += "up "; }
    Ref<SceneObject> GetSceneObject() const override { return &Owner(); }

    std::string TakeCalls() { return std::exchange(calls, {}); }

    bool broken = false;

private:
    std::string calls;
    bool pointerDown = false;
};

class EventsManagerTest : public AppTest {
protected:
    EventsManagerTest() {
        RegisterModulesTypes(GetTypes());
        Boot({Use<IEventManager, EventsManager::EventsManager>()});
        events = Get<IEventManager>();
        LoadObjects(R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Cover", "active": false, "components": {"Canvas": {}},
             "children": [{"name": "Shade", "components": {"Image": {}}}]})");
        // Needs the camera loaded above, and AddClickable needs the manager from the boot.
        onTarget = Camera::Main()->WorldToScreen(Place);
        target = AddClickable();
    }

    // Clickables share one position, so a single pixel hits the whole stack.
    Ref<Clickable> AddClickable() {
        const Ref<Clickable> clickable = Spawn<Clickable>();
        clickable->Owner().AddComponent<BoxCollider2D>();
        clickable->GetTransform().SetPosition(Place);
        events->Register(clickable);
        return clickable;
    }

    void Press(Vector2 pixel) { Send({InputEvent::Kind::PointerDown, pixel}); }
    void Release(Vector2 pixel) { Send({InputEvent::Kind::PointerUp, pixel}); }
    void Send(InputEvent event) {
        GetInput().Push(std::move(event));
        Step();
    }

    const Vector3 Place{2, 3, 0};
    const Vector2 elsewhere{270, 480};
    Vector2 onTarget{0};
    Ref<IEventManager> events;
    Ref<Clickable> target;
};

TEST_F(EventsManagerTest, AClickNeedsItsOwnPressAndReleaseOnTheObject) {
    const struct {
        Vector2 press, release;
        std::string calls;
    } gestures[] = {{onTarget, onTarget, "down up click "},
                    {onTarget, elsewhere, "down up "},
                    {elsewhere, onTarget, ""}};
    // The target is reused, so a flag left over from one gesture would show in the next.
    for (const auto& [press, release, calls] : gestures) {
        Press(press);
        EXPECT_EQ(events->IsPhysics2DClicked(), press == onTarget);
        Release(release);
        EXPECT_FALSE(events->IsPhysics2DClicked());
        EXPECT_EQ(target->TakeCalls(), calls);
    }
}

TEST_F(EventsManagerTest, AWidgetInFrontTakesThePointer) {
    Press(onTarget);
    // The cover appears during the hold: the object still gets its release, since it had the
    // press, but no click.
    Find("Cover")->SetActive(true);
    Release(onTarget);
    EXPECT_EQ(target->TakeCalls(), "down up ");

    Press(onTarget);
    EXPECT_TRUE(events->IsPointerHandledByUI());
    Release(onTarget);
    EXPECT_EQ(target->TakeCalls(), "");
}

TEST_F(EventsManagerTest, APressThatThrowsIsStillReleasedAndReachesTheOthers) {
    const Ref<Clickable> other = AddClickable();
    target->broken = true;
    Press(onTarget);
    Release(elsewhere);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(other->TakeCalls(), "down up ");
    // The flag is cleared although the press threw, or the object would go on looking held.
    EXPECT_FALSE(target->IsPointerDown());
}

TEST_F(EventsManagerTest, EightCollidersAreServedEvenWhenOneIsDestroyedWhileHeld) {
    std::vector<Ref<Clickable>> others;
    // Together with `target`, nine colliders overlap. The press serves eight of them, `target` and
    // others[0] to others[6]. The last gets nothing, even on the release, when the destroyed one
    // no longer takes a place.
    for (int i = 0; i < 8; ++i)
        others.push_back(AddClickable());
    Press(onTarget);
    target->Owner().Destroy();
    Step();
    Release(onTarget);
    EXPECT_EQ(others[6]->TakeCalls(), "down up click ");
    EXPECT_EQ(others[7]->TakeCalls(), "");
}

} // namespace
} // namespace Testing
