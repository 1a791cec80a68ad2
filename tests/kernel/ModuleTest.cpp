/*
 * Checks how module links become objects: where settings, templates and stored state come from,
 * and which class is chosen when a link leaves it open. The fixture registers types under the
 * names that the JSON assets use, so this has to happen before an asset is loaded. Classes built
 * on Scripted note their starts in the shared event list, while Shop writes to the log, which its
 * settings must switch on.
 */
#include "KernelTest.h"

#include "kernel/module/CompositeModule.h"
#include "kernel/module/StatefullBehaviourModule.h"

namespace Testing {

namespace {

using IShop = IService<1>;

struct ShopConfig : ModuleConfig {
    static void Describe(TypeBuilder<ShopConfig>& type) {
        type.Base<ModuleConfig>().Field("price", &ShopConfig::price);
    }

    int price = 0;
};

struct Shop : Module, IShop {
    static void Describe(TypeBuilder<Shop>& type) {
        type.Base<Module>().Base<IShop>().Attribute(Configurable<ShopConfig>());
    }

    void OnInit() override { Log("open"); }
};

// Declares no Configurable attribute, so a settings link given to it has no effect.
struct Stall : Serving<Stall, IShop> {};

struct Kiosk : Scripted<BehaviourModule>, IShop {
    static void Describe(TypeBuilder<Kiosk>& type) {
        type.Base<BehaviourModule>().Base<IShop>().Attribute(Configurable<ShopConfig>());
    }
};

struct Mall : CompositeModule, IShop {
    static void Describe(TypeBuilder<Mall>& type) { type.Base<CompositeModule>().Base<IShop>(); }

    // The plus sign tells a finished start from the note that the child writes when its start
    // begins.
    void OnSubModuleInitialized(IModule& child) override { Note("+" + child.GetType().Name()); }
};

struct Takings {
    static void Describe(TypeBuilder<Takings>& type) { type.Field("coins", &Takings::coins); }

    int coins = 0;
};

struct Till : StatefullBehaviourModule<Takings> {
    static void Describe(TypeBuilder<Till>& type) { type.Base<BehaviourModule>(); }

    Takings GetDefaultState() const override { return {5}; }
};

// The order of the Field calls decides the order of the links, and Accepts supplies the interface
// when the asset gives just a class name.
struct TownManifest : BaseModuleManifest {
    static void Describe(TypeBuilder<TownManifest>& type) {
        type.Base<BaseModuleManifest>()
            .Field("shop", &TownManifest::shop, Accepts<IShop>())
            .Field("clock", &TownManifest::clock, Accepts<IServerTime>())
            .Field("records", &TownManifest::records, Accepts<ISerializator>())
            .Field("timer", &TownManifest::timer, Accepts<ITimer>());
    }

    ModuleLink shop, clock, records, timer;
};

struct ModuleTest : KernelTest {
    ModuleTest() {
        GetTypes().Add<IShop, ShopConfig, Shop, Kiosk, Mall, FrameTimer, TownManifest>();
        WriteAsset("Loud.json", R"({"class": "ShopConfig", "enableDebugLog": true, "price": 7})");
    }
};

TEST_F(ModuleTest, SettingsReachOnlyConfigurableModulesAndSwitchOnTheirLog) {
    Boot({Use<IShop, Shop>("Loud"), Use<IShop, Stall>("Loud"), Use<IModule, Shop>()});

    EXPECT_EQ(Get<Shop>()->GetModuleConfig<ShopConfig>()->price, 7);
    EXPECT_FALSE(Get<Stall>()->GetModuleConfig<ShopConfig>());
    // Repeated calls return the same promise and do not run OnInit again, so the log holds one
    // line. The Shop made through IModule has no settings and logs nothing.
    EXPECT_EQ(Get<Shop>()->Init(), Get<Shop>()->Init());
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("open"));
}

TEST_F(ModuleTest, AComponentModuleComesFromItsTemplateOrElseFromItsClass) {
    WriteAsset("Booth.json", R"({"components": {"Kiosk": {}}})");
    WriteAsset("Scenes/Empty.json", "{}");
    Boot({Use<IShop, Kiosk>("Loud", "Booth"), Use<ITimer, FrameTimer>("null", "Booth")});
    GetWorld().LoadScene("Empty");
    Step();

    EXPECT_EQ(Get<Kiosk>()->Owner().Name(), "Booth");
    EXPECT_EQ(Get<Kiosk>()->GetModuleConfig<ShopConfig>()->price, 7);
    // Booth holds a Kiosk but no FrameTimer, so that link falls back to a new object named after
    // the class.
    EXPECT_EQ(Get<FrameTimer>()->Owner().Name(), "FrameTimer");
}

TEST_F(ModuleTest, ACompositeStartsItsChildrenInTurnAndSkipsAFailure) {
    WriteAsset("Mall.json", R"({"components": {"Mall": {}}, "children": [
        {"name": "A", "components": {"FrameTimer": {}}},
        {"name": "B", "active": false, "components": {"Kiosk": {}}},
        {"name": "C", "components": {"Kiosk": {}}}]})");
    const Promise<> first = Hold("FrameTimer");
    Boot({Use<IShop, Mall>("null", "Mall")});
    // C has to wait until A settles, so no Kiosk has started yet. B is inactive and gets no turn.
    EXPECT_THAT(TakeEvents(), ElementsAre("FrameTimer"));

    first.Reject(Error("stopped"));
    EXPECT_THAT(TakeEvents(), ElementsAre("Kiosk", "+Kiosk"));
    EXPECT_TRUE(App::Initialized());
    EXPECT_THAT(Get<Mall>()->GetSubmodules<IShop>(), SizeIs(1));
    // A child is reached through its composite; the application does not register it.
    EXPECT_FALSE(Get<Kiosk>());
}

TEST_F(ModuleTest, AStatefulModuleStoresItsDefaultAndPrefersAStoredRecord) {
    Boot({Use<ISerializator, Records>(), Use<IModule, Till>()});
    Get<Till>()->State().coins = 9;
    // The default of 5 was stored at start, while the change to 9 stays in memory until SaveState.
    EXPECT_EQ(Get<Records>()->stored.Dump(), R"({"Takings":{"coins":5}})");
    Get<Till>()->SaveState();

    const Ref<Till> second = Spawn<Till>();
    second->SetUp(*App::Core());
    EXPECT_EQ(second->State().coins, 9);
}

TEST_F(ModuleTest, AManifestListsTheFieldsThatNameAClassInTheirDeclaredOrder) {
    WriteAsset("Town.json", R"({"class": "TownManifest", "timer": "FrameTimer", "clock": "Sundial",
        "shop": {"implementationType": "Testing.Shop, Shops", "interfaceType": "IModule",
                 "configLink": "Loud"}})");
    const Ref<TownManifest> manifest = GetResources().Load<TownManifest>("Town");

    std::vector<std::string> links;
    for (const ModuleLink& link : manifest->GetModuleLinks())
        links.push_back(link.ToString());
    // Sundial is not a registered class and `records` is unset, so neither yields a link. The
    // asset's own IModule wins over the accepted IShop, and the class name loses its namespace and
    // the part after the comma.
    EXPECT_THAT(links, ElementsAre("Interface: IModule, Implementation: Shop, Config: Loud",
                                   "Interface: ITimer, Implementation: FrameTimer"));
    EXPECT_TRUE(manifest->CreateModule<IShop>().module.As<Shop>());
    EXPECT_FALSE(manifest->CreateModule<IServerTime>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find any implementation of type <b>empty</b>!"));
}

TEST_F(ModuleTest, ALinkWithOnlyAnInterfacePrefersAComponent) {
    GetTypes().Add<Records>();
    // Shop was registered before Kiosk but is no component, so Kiosk wins. Records shows that a
    // plain class is still taken when no component serves the interface.
    EXPECT_TRUE(ModuleLink::Create<IShop>().CreateModule<Kiosk>());
    EXPECT_TRUE(ModuleLink::Create<ISerializator>().CreateModule<Records>());
    EXPECT_EQ(RuntimeModuleFactory::FindDefaultModuleImplementation(TypeOf<ITimer>()),
              &TypeOf<FrameTimer>());
    // Equality ignores the settings but not the template.
    EXPECT_TRUE((Use<IShop, Shop>("Loud") == Use<IShop, Shop>()));
    EXPECT_FALSE((Use<IShop, Shop>("Loud", "Booth") == Use<IShop, Shop>()));
}

TEST_F(ModuleTest, TheDummyStartsWithAWarningAndServesNothing) {
    Boot({Use<IShop, DummyModule>()});
    EXPECT_TRUE(App::Initialized());
    // The link names IShop, but the dummy does not implement it, so the lookup gives null although
    // start-up finishes.
    EXPECT_FALSE(Get<IShop>());
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("Module DummyModule not implemented!"));
}

} // namespace

} // namespace Testing
