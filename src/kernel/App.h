#pragma once

#include "foundation/Logger.h"
#include "kernel/module/ModuleFactory.h"

#include <deque>

namespace CorvexFramework::Core {

enum class AppState { Loading, CoreModulesInitialized, ModulesInitialized };

/// The container that owns every module from boot to quit or restart. It brings up the four core
/// modules and then those of the manifest, each after its dependencies. A game derives AppOf.
class App : public IApp {
public:
    /// What the boot object lends to the container.
    struct Context {
        Ref<IBoot> boot;
        Ref<ILogger> logger;
        Ref<IModuleFactory> moduleFactory;
        bool debugMode = false;
    };

    /// Empty before the boot and during a restart.
    static Ref<IApp> Core();
    /// Keeps its last value during a restart, until the new application is created.
    static AppState State();
    /// Reports the share of the manifest's modules that have settled. A restart makes a new one.
    static IPromise<> InitPromise();
    static bool Initialized();

    /// Runs `action` when the application reaches `state`, or at once when it already has.
    static void WaitForState(AppState state, Callback<> action);
    template <class Owner, class Function>
    static void WaitForState(AppState state, const Owner& owner, Function function) {
        WaitForState(state, Callback<>(owner, std::move(function)));
    }

    /// Unloads every module, disposes the pools and forgets the application. It and its plain
    /// modules are freed at the start of the next frame, so a module may call this.
    static void Unload();

    IPromise<> Ready() const override { return InitPromise(); }
    Ref<IBoot> Boot() const override { return context.boot; }

    Ref<ISerializator> Serializator() override;
    Ref<IResourcesManager> ResourcesManager() override;
    Ref<ILocalizationManager> Local() override;
    Ref<IServerTime> ServerTime() override;
    Ref<INetworkManager> Net() override;
    Ref<ICoroutineManager> Coroutine() override;
    Ref<ITimer> Timer() override;
    Ref<IWindowsManager> WindowsManager() override;

    IPromise<Ref<IModule>> CreateModule(const ModuleLink& moduleLink) override;
    using IApp::GetModuleLink;
    ModuleLink GetModuleLink(const Type& type) const override;

    /// Whether a module is registered for the link's pair of implementation and interface.
    bool HasModule(const ModuleLink& moduleLink) const { return Find(moduleLink) != nullptr; }
    /// Also gives the promise of its start and the module itself, or empties both.
    bool HasModule(const ModuleLink& moduleLink, IPromise<>& initPromise,
                   Ref<IModule>& module) const;

protected:
    /// Makes and starts the application, unless there is one already.
    static IPromise<> Create(std::unique_ptr<App> (*construct)(), Context context);
    /// Throws InvalidOperationError unless the running application is a `type`.
    static App& Main(const Type& type);

    /// When the state has become ModulesInitialized.
    virtual void OnInit() {}

private:
    using Creation = Promise<Ref<IModule>>;

    struct Entry {
        /// Never left pending by a failure, so that start-up always ends.
        Promise<> initPromise;
        CreatedModule<> created;
        ModuleLink link;
    };

    Ref<IModule> FindModule(const Type& type) const override;
    Ref<IModule> FindModule(const ModuleLink& moduleLink) const override;
    Ref<IModule> ExpectModule(const Type& type) const override;
    const Entry* Find(const ModuleLink& moduleLink) const;

    std::vector<IPromise<Ref<IModule>>> GetCoreModulesInitPromises();
    void InitCoreModules();
    void InitModules();
    void CountSettledModule(std::size_t total);
    void FinishStartUp();

    Exception ReportUncreatable(const ModuleLink& moduleLink) const;
    std::vector<IPromise<>> StartDependencies(const Entry& entry);
    IPromise<> CreateDependency(const ModuleLink& dependency, const ModuleLink& dependant);
    void InitModule(const Entry& entry, Creation creation);
    void Fail(const Entry& entry, const Exception& error) const;

    Ref<ISerializator> serializator;
    Ref<IResourcesManager> resourcesManager;
    Ref<ILocalizationManager> localizationManager;
    Ref<IServerTime> serverTimeManager;
    Ref<INetworkManager> networkManager;
    Ref<ICoroutineManager> coroutine;
    Ref<ITimer> timer;
    Ref<IWindowsManager> windowsManager;

    Context context;
    /// In the order of creation. Entries stay where they are while more are added.
    std::deque<Entry> modules;
    std::size_t settledCount = 0;
    /// Answers that arrive after Unload must not move the next application on.
    bool unloaded = false;
};

/// The base of a game's application class `T`, which adds typed getters of its own.
template <class T>
class AppOf : public App {
public:
    /// Throws InvalidOperationError before Create and during a restart.
    static T& Main() { return static_cast<T&>(App::Main(TypeOf<T>())); }

    /// Returns InitPromise. A second call builds nothing.
    static IPromise<> Create(Context context) {
        return App::Create([]() -> std::unique_ptr<App> { return std::make_unique<T>(); },
                           std::move(context));
    }
};

} // namespace CorvexFramework::Core
