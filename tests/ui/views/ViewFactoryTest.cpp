/*
 * Checks that a view factory fills its pools from view templates, lends idle views out and takes
 * them back. The fixture writes three templates as JSON assets, and Start loads an object with a
 * factory, initializes it and steps the app until it is ready, leaving it in the field that the
 * tests use. The tests then compare references to tell a reused view from another one.
 */
#include "ui/views/ViewFactory.h"

#include "support/AppTest.h"
#include "ui/RegisterTypes.h"
#include "ui/views/View.h"

namespace Testing {
namespace {

using namespace CorvexFramework::Views;

struct Spark : View {
    static void Describe(TypeBuilder<Spark>& type) { type.Base<View>(); }
    void Process(float deltaTime) override { age += deltaTime; }

    float age = 0;
};

// Neither registered by the fixture nor named in a template, so a request for it finds no view.
struct Unpackaged : View {
    static void Describe(TypeBuilder<Unpackaged>& type) { type.Base<View>(); }
};

// A pooled object that is no view, to show that returning everything reaches beyond the factory's
// own pools.
struct Row : Pooling::BasePooled {
    void Dispose() override {}
};

class ViewFactoryTest : public AppTest {
protected:
    ViewFactoryTest() {
        RegisterUiTypes(GetTypes());
        GetTypes().Add<Spark>();
        WriteAsset("Views/Blue.json", R"({"components": {"Spark": {"poolCapacity": 2}}})");
        WriteAsset("Views/Plain.json", "{}");
        WriteAsset("Views/Red.json", R"({"components": {"Spark": {}}})");
    }

    /// The progress that it reports after its first frame's.
    std::vector<float> Start(const std::string& fields = "") {
        LoadObjects(R"({"name": "Factory", "components": {"ViewFactory": {)" + fields + "}}}");
        factory = Find("Factory")->GetComponent<ViewFactory>();
        std::vector<float> reports;
        factory->Init().Progress([&](float progress) { reports.push_back(progress); });
        EXPECT_TRUE(StepUntil([&] { return factory->Initialized(); }, 10));
        return reports;
    }

    Ref<ViewFactory> factory;
};

TEST_F(ViewFactoryTest, TheWarmUpCanBeSpreadOverFrames) {
    // Each of the three templates is worth a third: 1/6 equals half of Blue's, whose pool takes
    // two views, and 2/3 equals two whole templates.
    EXPECT_THAT(Start(R"("skipFrameAfterInstantiatingView": true)"),
                ElementsAre(FloatNear(1 / 6.f, 1e-5f), FloatNear(2 / 3.f, 1e-5f)));
    // Two views of Blue and one of Red. The argument includes inactive objects, which is what idle
    // views are.
    EXPECT_THAT(factory->Owner().GetComponentsInChildren<Spark>(true), SizeIs(3));
    EXPECT_THAT(factory->Owner().GetComponentsInChildren<Spark>(), IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre(StartsWith("View object Plain does not")));
}

TEST_F(ViewFactoryTest, ViewsComeFromTheirTemplatesPoolAndAreReused) {
    Start();
    const Ref<Spark> first = factory->GetOrCreateView<Spark>();
    EXPECT_EQ(first->Owner().Path(), "Factory/Blue");
    EXPECT_EQ(factory->GetOrCreateView<Spark>(), first);
    EXPECT_NE(factory->CreateView<Spark>(), first);
    first->ReturnToPool();
    EXPECT_EQ(factory->CreateView<Spark>(), first);
    EXPECT_EQ(factory->CreateView(GetResources().Load<Spark>("Views/Red"))->Owner().Name(), "Red");
    // The warm-up made these three, so none of the calls above had to instantiate another.
    EXPECT_EQ(factory->Owner().Children().size(), 3u);

    EXPECT_FALSE(factory->CreateView<Unpackaged>());
    EXPECT_FALSE(factory->CreateView(Ref<Spark>()));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("Cannot find View of type"), EndsWith("with null source!")));
}

TEST_F(ViewFactoryTest, AViewReturnedAgainWhileIdleIsHandedOutOnce) {
    Start();
    const Ref<Spark> late = factory->CreateView<Spark>();
    factory->ReturnEverythingToPool();
    late->ReturnToPool();
    // Had the second return queued the view again, both calls would hand out the same one.
    EXPECT_NE(factory->CreateView<Spark>(), factory->CreateView<Spark>());
}

TEST_F(ViewFactoryTest, OnlyViewsThatAreOutAdvanceButEveryPoolIsEmptied) {
    Start();
    Row row;
    Pooling::Pool::Create([&] { return &row; })->Take();
    const Ref<Spark> spark = factory->CreateView<Spark>();
    GetClock().SetTimeScale(0.5f);
    StepSeconds(1);
    factory->ReturnEverythingToPool();
    StepSeconds(1);
    // One second at half speed gives 0.5; a view still processed after its return would reach 1.
    EXPECT_NEAR(spark->age, 0.5f, 0.001f);
    EXPECT_FALSE(spark->Owner().IsActive());
    EXPECT_FALSE(row.Active());
}

} // namespace
} // namespace Testing
