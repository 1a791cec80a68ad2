/*
 * Checks links, which name an asset by path and find it on demand. A path is read from JSON,
 * respelled for display or for loading, and then followed to a template, text or interface. The
 * tests write assets into the test's resources and change them between uses, which shows when a
 * link looks again and when it relies on what is already loaded.
 */
#include "FoundationTest.h"
#include "foundation/links/AssetLinks.h"
#include "foundation/links/LinkAttributes.h"
#include "foundation/utilities/ExtentionMethods.h"
#include "platform/base/reflection/Serialization.h"

namespace Testing {
namespace {

using LinkTest = FoundationTest;

struct IOpenable : virtual Object {
    virtual void Open() = 0;
};

struct Door : Component, virtual IOpenable {
    // Both bases are registered, so that a lookup through reflection can find the component by its
    // interface.
    static void Describe(TypeBuilder<Door>& type) { type.Base<Component>().Base<IOpenable>(); }
    void Open() override {}
};

struct NoteLink : LinkTo<TextAsset> {
    using LinkTo::LinkTo;

    // The folder goes in front of paths built by Link::Create; a path given to the constructor is
    // used unchanged, as A.txt is below.
    static void Describe(TypeBuilder<NoteLink>& type) {
        type.Base<Link>().Attribute(LinkFolderAttribute{"Notes"});
    }
};

TEST_F(LinkTest, APathIsReadEitherWayAndSpelledForEachUse) {
    const auto link = FromJson<SpriteLink>("Configs/Sound/Click.asset");
    EXPECT_EQ(ToJson(link).Dump(), R"({"Path":"Configs/Sound/Click.asset"})");
    // The link was read from a plain string and is now read from an object with a Path field.
    // Links of different types are equal when their paths are.
    EXPECT_TRUE(FromJson<SceneObjectLink>(ToJson(link)) == link);
    EXPECT_FALSE(link == SpriteLink("Configs/Sound/Clack.asset"));
    EXPECT_EQ(link.ToString(), "Configs-Sound-Click.asset");
    EXPECT_EQ(link.GetName(), "Click.asset");
    EXPECT_EQ(link.ResourcesPath(), "Configs/Sound/Click");
    // Only an extension in the last part is cut, so the dot in the folder name v1.2 stays.
    EXPECT_EQ(Link("v1.2/Click").ResourcesPath(), "v1.2/Click");

    EXPECT_TRUE(Link().IsEmpty() && !Link::CreateNull<NoteLink>().HasValue());
    EXPECT_TRUE(NoteLink("").IsEmpty() && NoteLink("").HasValue());

    const Ref<SceneObject> click = SceneObject::Create("Click");
    // The path is joined from the attribute's folder, the given subfolder and the object's name.
    EXPECT_EQ(Link::Create<NoteLink>("Sounds", *click).GetPath(), "Notes/Sounds/Click");
    EXPECT_EQ(Link::Create<SceneObjectLink>("", *click).GetPath(), "Click");
}

TEST_F(LinkTest, TheValueFollowsTheAssetAndThePath) {
    NoteLink link("A.txt");
    // A failed lookup is not remembered: the same link finds the asset once it has been written.
    EXPECT_FALSE(link.Value());
    WriteAsset("A.txt", "first");
    WriteAsset("B.txt", "other");
    EXPECT_EQ(link.Value()->text, "first");

    WriteAsset("A.txt", "second");
    // The new text is read only after the loaded asset is dropped, and the link must then not hold
    // on to the old one.
    GetResources().Unload("A");
    const Ref<TextAsset> reloaded = link;
    EXPECT_EQ(reloaded->text, "second");

    // Overwriting the path of a link that has already been followed must also discard the value
    // found for the old path.
    FromJsonOverwrite("B", link);
    for (const Ref<TextAsset>& note : ExtentionMethods::GetValues(std::vector{link}))
        trace += note->text;
    EXPECT_EQ(trace, "other");
}

TEST_F(LinkTest, AnInterfaceLinkHasAValueOnlyWhenItsTemplateImplementsIt) {
    GetTypes().Add<Door>();
    WriteAsset("Door.json", R"({"components": {"Door": {}}})");
    WriteAsset("Wall.json", "{}");
    // The paths cover a template with the component, one without it, an absent asset and the word
    // null.
    for (const std::string path : {"Door", "Wall", "Missing", "null"})
        EXPECT_EQ(FromJson<LinkToInterface<IOpenable>>(path).HasValue(), path == "Door") << path;

    EXPECT_EQ(GenerateLinkAttribute("").GetLinkTypeName(TypeOf<IOpenable>()), "LinkToInterface");
    EXPECT_EQ(GenerateBundleLinkAttribute("").GetLinkTypeName(TypeOf<Door>()), "BundleLinkTo");
}

} // namespace
} // namespace Testing
