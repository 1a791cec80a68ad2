/*
 * Draws a small two-triangle board through the engine and checks pixels, positions and counts
 * against numbers worked out by hand. The fixture writes the board as a binary glTF file, with an
 * unlit material beside it; AddBoard loads both and places an object in front of the camera. Draw
 * then runs a frame and keeps its picture, which Shows reads, so a change to the scene is seen
 * only after another Draw. Further tests feed in damaged files and load the packaged models.
 */
#include "PictureTest.h"
#include "platform/graphics/Environment.h"
#include "platform/graphics/models/ModelRenderer.h"

namespace Testing {
namespace {

/// A white board that faces -z, from x = 0 to 2 and y = -1 to 1, skinned to the joint "Arm".
constexpr std::string_view Board = R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Arm"}, {"name": "Root", "children": [0]}, {"mesh": 0, "skin": 0}],
    "skins": [{"joints": [0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
                  {"bufferView": 1, "componentType": 5123, "type": "SCALAR", "count": 6}],
    "bufferViews": [{"buffer": 0, "byteLength": 48},
                    {"buffer": 0, "byteOffset": 48, "byteLength": 12}],
    "buffers": [{"byteLength": 60}]})";

template <class T>
std::string BytesOf(std::initializer_list<T> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(T)};
}

/// The board's file, with `from` in its description replaced by `to`.
std::string BoardFile(std::string_view from = "", std::string_view to = "") {
    std::string json(Board);
    // An empty `from` is found at 0 and changes nothing. One that does not occur makes replace
    // throw an exception other than FormatError, so a misspelt case fails its test.
    json.replace(json.find(from), from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto size = static_cast<std::uint32_t>(json.size());
    // The total counts 12 bytes of file header, two chunk headers of 8 and 60 bytes of data: 88
    // besides the JSON. The data is 4 corners of 12 bytes and 6 indices of 2. The length 4 keeps
    // the zero byte that belongs to the chunk's name.
    return "glTF" + BytesOf({2u, size + 88, size}) + "JSON" + json + BytesOf({60u}) +
           std::string("BIN", 4) + BytesOf<float>({2, -1, 0, 0, -1, 0, 0, 1, 0, 2, 1, 0}) +
           BytesOf<std::uint16_t>({0, 1, 2, 0, 2, 3});
}

class ModelTest : public PictureTest {
protected:
    ModelTest() {
        WriteAsset("Board.glb", BoardFile());
        WriteAsset("Unlit.json", R"({"class": "Material", "unlit": true})");
    }

    static Ref<ModelRenderer> AddBoard(Vector3 position, Color tint) {
        const Ref<ModelRenderer> board = Spawn<ModelRenderer>();
        board->SetModel(GetResources().Load<Model>("Board"));
        board->SetMaterial(GetResources().Load<Material>("Unlit"));
        board->SetTint(tint);
        board->GetTransform().SetPosition(position);
        return board;
    }
};

TEST_F(ModelTest, IsMirroredOnImportAndSeenOnlyFromTheFront) {
    const auto board = AddBoard({0, 0, 5}, Red);
    Draw();
    // Column 40 is x = -1. The file has the board at x = 0 to 2, so import has negated x.
    EXPECT_TRUE(Shows(40, 50, Red));
    EXPECT_TRUE(Shows(60, 50, Black));

    board->GetTransform().SetRotation(FromEuler({0, 180, 0}));
    Draw();
    EXPECT_TRUE(Shows(60, 50, Black));
}

TEST_F(ModelTest, NearHidesFarAndWhatIsOutOfSightIsNotDrawn) {
    AddBoard({0, 0, 3}, {0, 0, 1, 0.5f});
    AddBoard({0, 0, 6}, Green);
    AddBoard({0, 0, 5}, Red);
    AddBoard({0, 0, -5}, Green);
    AddBoard({20, 0, 5}, Green);
    AddBoard({0, 0, 4}, Green)->SetLayer(1);
    AddBoard({0, 0, 4}, Green)->Owner().Destroy();
    Step();
    Draw();
    EXPECT_TRUE(Shows(45, 50, {0.5f, 0, 0.5f}));
    // Three boards of two triangles, at 3, 5 and 6 m; the green one counts though it is hidden. At
    // 5 m the view reaches 5 m sideways, and the board at x = 20 begins at 18.
    EXPECT_EQ(Service<Graphics>().Statistics().triangles, 6);
}

TEST_F(ModelTest, SkinAndAttachmentsFollowThePose) {
    const auto board = AddBoard({0, -20, 5}, Red);
    const auto hat = SceneObject::Create("Hat", &board->Owner());
    hat->AddComponent<BoneAttachment>()->SetBone("Arm");
    board->Pose()[*board->GetModel()->FindNode("Root")].position = {0, 23, 0};
    board->Pose()[*board->GetModel()->FindNode("Arm")].position = {3, 0, 0};
    Draw();
    // Arm hangs on Root, so it comes to (0, -20, 5) + (0, 23, 0) + (3, 0, 0) = (3, 3, 5). The
    // board reaches from there to x = 1, and its middle, (2, 3), falls on column 50 + 20 and row
    // 50 - 30.
    EXPECT_TRUE(Shows(70, 20, Red));
    EXPECT_EQ(hat->GetTransform().Position(), Vector3(3, 3, 5));

    hat->GetComponent<BoneAttachment>()->SetBone("Leg");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Leg")));
}

TEST_F(ModelTest, SunLightsWhatFacesIt) {
    const auto environment = Spawn<Environment>();
    environment->sunColor = Red;
    environment->skyFill = environment->groundFill = Blue;
    AddBoard({0, 0, 5}, White)->SetMaterial({});
    environment->sunDirection = Axis::Up; // Where the normals of a mesh without any point.
    Draw();
    EXPECT_TRUE(Shows(40, 50, {1, 0, 1}));
    environment->sunDirection = -Axis::Up;
    Draw();
    EXPECT_TRUE(Shows(40, 50, Blue));
}

TEST_F(ModelTest, FogIsExactAcrossAHugePolygonAndMeetsTheSky) {
    const auto environment = Spawn<Environment>();
    environment->horizonColor = Green;
    environment->zenithColor = Blue;
    environment->fogStart = 20;
    environment->fogEnd = 60;
    Transform& ground = AddBoard({900, -10, 0}, Red)->GetTransform();
    ground.SetRotation(FromEuler({90, 0, 0}));
    ground.SetLocalScale(Vector3(900));
    Draw();
    EXPECT_TRUE(Shows(50, 80, Red));
    // The middle of row 62 lies 12.5 pixels under the horizon and meets the ground at 10 * 50 /
    // 12.5 = 40 m, half way from 20 to 60. The polygon's corners are far beyond the fog's end, so
    // fog blended between them would be wrong here.
    EXPECT_TRUE(Shows(50, 62, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Shows(50, 55, Green));
    EXPECT_TRUE(Shows(50, 49, Green));
    EXPECT_TRUE(Shows(50, 0, {0, 0.03f, 0.97f}));
}

TEST_F(ModelTest, CamerasDrawByDepthInTheirRectangles) {
    const auto backdrop = Spawn<Camera>();
    backdrop->SetDepth(std::numeric_limits<int>::min());
    backdrop->SetLayers({});
    backdrop->SetBackground(Blue);
    camera->SetViewRect({{0, 0}, {1, 0.5f}});
    AddBoard({4, 2, 5}, Red);
    Draw();
    EXPECT_TRUE(Shows(50, 49, Black));
    EXPECT_TRUE(Shows(50, 50, Blue));
    // The camera has the upper 50 rows, so its 90 degrees span 50 pixels and a metre at 5 m takes
    // 5. The board's middle, (3, 2), lands on 50 + 15 and 25 - 10.
    EXPECT_TRUE(Shows(65, 15, Red));
    EXPECT_LT(glm::distance(camera->WorldToScreen({3, 2, 5}), Vector3(65, 15, 5)), 0.001f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld({65, 15}, 5), Vector3(3, 2, 5)), 0.001f);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(ModelTest, ACameraDrawsUprightIntoATransparentTexture) {
    camera->SetTextureSize({50, 50});
    camera->SetBackground({1, 1, 1, 0});
    AddBoard({0, 3, 5}, Red);
    Service<Graphics>().overlay.Add([camera = camera](Painter& painter) {
        painter.DrawRect({{0, 0}, {100, 100}}, Blue);
        painter.DrawRect({{0, 0}, {100, 100}}, White, camera->Output().Get());
    });
    Draw();
    // The texture is stretched to twice its size, so its row 10 appears at 20. Upside down, the
    // red would be at 80.
    EXPECT_TRUE(Shows(40, 20, Red));
    EXPECT_TRUE(Shows(40, 80, Blue));
}

TEST_F(ModelTest, AStillSceneLooksTheSameInEveryFrame) {
    AddBoard({0, 0, 5}, Red);
    Service<Graphics>().overlay.Add([](Painter& painter) {
        painter.DrawRect({{30, 30}, {70, 70}}, {0, 0, 1, 0.5f});
    });
    Draw();
    const Bitmap first = picture;
    for (int frame = 1; frame < 30; ++frame) {
        Draw();
        ASSERT_EQ(picture.bytes, first.bytes) << "frame " << frame;
    }
}

TEST_F(ModelTest, RefusesUnsoundFiles) {
    // The pairs break, in order: the size of a buffer view, the range of the indices, whole
    // triangles, the type of a position, the end of the buffer, the references to an accessor, a
    // mesh and a joint, the tree of nodes (Arm and Root would hold each other), the length of a
    // vector, and the rule that the data lies in the file itself.
    const std::pair<const char*, const char*> faults[] = {
        {R"("count": 4)", R"("count": 5)"},
        {R"("count": 4)", R"("count": 3)"},
        {R"("count": 6)", R"("count": 5)"},
        {R"("VEC3", "count": 4)", R"("MAT2", "count": 3)"},
        {R"("byteOffset": 48)", R"("byteOffset": 52)"},
        {R"("POSITION": 0)", R"("POSITION": 7)"},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("joints": [0])", R"("joints": [9])"},
        {R"("name": "Arm")", R"("children": [1])"},
        {R"("name": "Arm")", R"("scale": [1, 1, 1, 1])"},
        {R"("byteLength": 60)", R"("byteLength": 60, "uri": "Board.glb")"}};
    for (const auto& [from, to] : faults)
        EXPECT_THROW(Model::FromBytes(BoardFile(from, to)), FormatError) << to;

    WriteAsset("Cut.glb", BoardFile().substr(0, 100));
    LoadObjects(R"({"components": {"ModelRenderer": {"model": "Cut"}}})");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cut.glb")).Times(1));
    Draw();
}

TEST_F(ModelTest, EveryPackagedModelLoads) {
    UsePackagedAssets();
    EXPECT_THAT(GetResources().LoadAll<Model>("Models"), Not(IsEmpty()));
    EXPECT_THAT(GetResources().LoadAll<Model>("Hats"), Not(IsEmpty()));
    const Model::Clip* run = GetResources().Load<Model>("Models/Runner")->FindClip("Run");
    ASSERT_TRUE(run);
    EXPECT_GT(run->duration, 0);
}

} // namespace
} // namespace Testing
