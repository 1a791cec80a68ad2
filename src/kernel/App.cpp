/*
 * Starts an application in stages and looks after its modules. Create builds the App and creates
 * the core modules; once those settle, InitModules creates everything the factory lists.
 * CreateModule records an Entry, waits for its dependencies and then initialises it. Failures are
 * logged and counted as settled, so one broken module does not stop the start. State, the init
 * promise and waiting actions live in AppHost, which outlasts an App. Unload only retires the App,
 * so late callbacks still find it and check `unloaded`.
 */
#include "kernel/App.h"

#include "foundation/Pool.h"
#include "kernel/services/ICoroutineManager.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/IResourcesManager.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/IWindowsManager.h"

namespace CorvexFramework::Core {

namespace {

/// What outlasts one application object.
struct AppHost : virtual Object {
    // An unloaded application stays until a frame has ended, and its component modules with it.
    AppHost() {
        Engine& engine = Engine::Current();
        // Two lists, so that an application is destroyed only in an Input phase that follows a
        // Layout phase. One retired between the two stays in `retired` until the next Layout.
        engine.At(FramePhase::Layout).Add(this, [this] { expired = std::exchange(retired, {}); });
        engine.At(FramePhase::Input).Add(this, [this] { expired.clear(); });
    }

    void SetState(AppState newState) {
        // Set before the actions run, so one that calls WaitForState for this same state is run at
        // once and not queued.
        state = newState;
        // The list is taken out first: each action runs once, and new ones can be queued without
        // disturbing the loop.
        for (const Callback<>& action : std::exchange(awaitingActions[newState], {}))
            Log::Guard(action);
    }

    AppState state = AppState::Loading;
    Promise<> initPromise = Promise<>::Create();
    std::map<AppState, std::vector<Callback<>>> awaitingActions;
    std::unique_ptr<App> main;
    std::vector<std::unique_ptr<App>> retired, expired;
};

AppHost& Host() {
    return Service<AppHost>();
}

std::string NameOf(const Type* type) {
    return type ? type->Name() : "";
}

bool DependsOnLink(const IModule& module, const ModuleLink& link) {
    const std::vector<ModuleLink> dependencies = module.GetDependencies();
    return std::ranges::find(dependencies, link) != dependencies.end();
}

} // namespace

Ref<IApp> App::Core() {
    return Host().main.get();
}

AppState App::State() {
    return Host().state;
}

IPromise<> App::InitPromise() {
    return Host().initPromise;
}

// True once every module has settled, even if some of them failed. Unload makes it false again by
// putting a new promise in place.
bool App::Initialized() {
    return InitPromise().CurrentState() == PromiseState::Resolved;
}

void App::WaitForState(AppState state, Callback<> action) {
    // Relies on the order of AppState's values: a stage already passed counts as reached, and the
    // action then runs inside this call.
    if (State() >= state)
        action();
    else
        Host().awaitingActions[state].push_back(std::move(action));
}

App& App::Main(const Type& type) {
    App* main = Host().main.get();
    // A running application of another type counts as not created.
    if (!main || !type.IsInstance(*main)) {
        throw InvalidOperationError(
            fmt::format("{0} is not created. Call {0}.Create() first!", type.Name()));
    }
    return *main;
}

IPromise<> App::Create(std::unique_ptr<App> (*construct)(), Context context) {
    AppHost& host = Host();
    // While an application exists, both arguments are ignored and the caller gets the current
    // promise.
    if (!host.main) {
        host.main = construct();
        // Needed before InitCoreModules, which reaches the factory and the logger through it.
        host.main->context = std::move(context);
        host.SetState(AppState::Loading);
        host.main->InitCoreModules();
    }
    return host.initPromise;
}

void App::Unload() {
    AppHost& host = Host();
    if (!host.main)
        return;
    // Raised first, so that callbacks set off by the modules' Unload already see it and do
    // nothing.
    host.main->unloaded = true;
    for (const Entry& entry : host.main->modules) {
        if (entry.created)
            entry.created.module->Unload();
    }
    Pooling::Pool::DisposeAllPools();
    // The move leaves `main` empty, which lets the next Create build a new application, even while
    // this one waits to be destroyed.
    host.retired.push_back(std::move(host.main));
    // A settled promise cannot be used again. Whoever holds the old one hears nothing of the next
    // application.
    host.initPromise = Promise<>::Create();
}

std::vector<IPromise<Ref<IModule>>> App::GetCoreModulesInitPromises() {
    std::vector<IPromise<Ref<IModule>>> creations;
    // A core type without a link yields an empty one, which CreateModule rejects, so it still
    // takes its place among the promises.
    for (const LazyType core : {&TypeOf<ITimer>, &TypeOf<ISerializator>, &TypeOf<IServerTime>,
                                &TypeOf<ILocalizationManager>})
        creations.push_back(CreateModule(GetModuleLink(core())));
    return creations;
}

void App::InitCoreModules() {
    // Always and not Done: the start goes on when a core module fails.
    Promise<>::All(GetCoreModulesInitPromises()).Always(this, [this] {
        if (!unloaded)
            Host().SetState(AppState::CoreModulesInitialized);
        // One of those who waited may have restarted the application.
        if (!unloaded)
            InitModules();
    });
}

void App::InitModules() {
    // A copy, because Unload replaces the host's promise, and this application must not finish on
    // its successor's.
    const Promise<> allSettled = Host().initPromise;
    const std::vector<ModuleLink> links = context.moduleFactory->GetModuleLinks();
    std::vector<IPromise<Ref<IModule>>> creations;
    for (const ModuleLink& link : links)
        creations.push_back(CreateModule(link));

    // Without modules nothing would ever be counted, and the promise would stay open.
    if (links.empty())
        allSettled.Resolve();
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (context.debugMode)
            context.logger->Log("Trying to initialize " + links[i].ToString());
        // The total is fixed before the first handler is attached, so modules that settle early
        // cannot complete the count too soon.
        creations[i].Always(
            this, [this, total = links.size()](const Ref<IModule>&) { CountSettledModule(total); });
        creations[i].Catch(this, [this, link = links[i]](const Exception& error) {
            context.logger->LogError(fmt::format(
                "Cannot initialize module {}. Exception was thrown. Skipping...", link.ToString()));
            context.logger->LogException(error);
        });
    }
    allSettled.Done(this, &App::FinishStartUp);
}

void App::CountSettledModule(std::size_t total) {
    if (unloaded)
        return;
    const Promise<> allSettled = Host().initPromise;
    // The second of four modules to settle reports 0.5. Failed ones count too.
    allSettled.ReportProgress(static_cast<float>(++settledCount) / static_cast<float>(total));
    if (settledCount == total)
        allSettled.Resolve();
}

void App::FinishStartUp() {
    if (unloaded)
        return;
    // Those waiting for this state are called before OnInit. An exception from OnInit is only
    // logged, and the state stays.
    Host().SetState(AppState::ModulesInitialized);
    try {
        OnInit();
    } catch (const std::exception& error) {
        context.logger->LogException(error);
    }
}

IPromise<Ref<IModule>> App::CreateModule(const ModuleLink& moduleLink) {
    if (moduleLink.IsEmpty() || unloaded)
        return Creation::Rejected(NotFoundError("Module not found!"));

    const Creation creation = Creation::Create();
    // The core modules come round again here, since InitModules goes through the same factory
    // list. The promise returned then follows the existing entry, and no second instance is made.
    if (const Entry* known = Find(moduleLink)) {
        known->initPromise.Done(
            [creation, module = known->created.module] { creation.Resolve(module); });
        known->initPromise.Catch([creation](const Exception& error) { creation.Reject(error); });
        return creation;
    }

    CreatedModule<> created = context.moduleFactory->CreateModule(moduleLink);
    if (!created)
        return Creation::Rejected(ReportUncreatable(moduleLink));
    created.module->SetUp(*this);
    // Recorded before its dependencies are started, so that one which needs this module in turn
    // finds it, where otherwise the two would create each other without end.
    modules.push_back({Promise<>::Create(), std::move(created), moduleLink});

    // Callbacks keep this reference while nested calls add more entries, so `modules` must be a
    // container whose push_back does not move its elements, unlike a std::vector.
    const Entry& entry = modules.back();
    const IPromise<> dependencies = Promise<>::All(StartDependencies(entry));
    dependencies.Done(this, [this, &entry, creation] { InitModule(entry, creation); });
    // Only a dependency that was already known can bring this about, as CreateDependency's promise
    // never rejects. The entry's promise is then rejected, but the caller still receives the
    // module, on which InitModule has not been called.
    dependencies.Catch(this, [this, &entry, creation](const Exception& error) {
        Fail(entry, error);
        creation.Resolve(entry.created.module);
    });
    return creation;
}

Exception App::ReportUncreatable(const ModuleLink& moduleLink) const {
    const std::string implementation = NameOf(moduleLink.ImplementationType());
    const std::string interface = NameOf(moduleLink.InterfaceType());
    context.logger->Log(
        fmt::format("Cannot create module of type < b >{}</ b > that implements < b >{}</ b >.",
                    implementation, interface));
    return NotFoundError(
        fmt::format("Cannot create module of type <b>{}</b> that implements <b>{}</b>.",
                    implementation, interface));
}

std::vector<IPromise<>> App::StartDependencies(const Entry& entry) {
    std::vector<IPromise<>> awaited;
    for (const ModuleLink& dependency : entry.created.module->GetDependencies()) {
        const Entry* known = Find(dependency);
        // Tested first, because Find returns null for an empty link as well, and the next branch
        // would try to create it.
        if (dependency.IsEmpty()) {
            context.logger->Log(
                fmt::format("Cannot resolve dependency for module: {}. Cannot find dependency!",
                            entry.link.ToString()));
        } else if (!known) {
            // May run CreateModule for a whole chain of dependencies before it returns.
            awaited.push_back(CreateDependency(dependency, entry.link));
        } else if (DependsOnLink(*known->created.module, entry.link)) {
            // If A needs B and B needs A, B is created during A's start, finds A known and goes on
            // without it, while A still waits for B. If each waited for the other, neither would
            // start.
            context.logger->LogError(fmt::format(
                "Circular dependency detected: {} and {} depend on each other",
                NameOf(dependency.ImplementationType()), NameOf(entry.link.ImplementationType())));
        } else {
            awaited.push_back(known->initPromise);
        }
    }
    return awaited;
}

// The promise returned resolves on failure too, after logging it, so a missing or broken
// dependency does not keep the dependant from starting.
IPromise<> App::CreateDependency(const ModuleLink& dependency, const ModuleLink& dependant) {
    const auto settled = Promise<>::Create();
    const IPromise<Ref<IModule>> creation = CreateModule(dependency);
    creation.Done(this, [this, settled](const Ref<IModule>& module) {
        // InitModule has normally called Init on this module before, so an implementation must
        // accept a second call.
        const IPromise<> init = module->Init();
        init.Catch(this, [this](const Exception& error) { context.logger->LogException(error); });
        init.Always([settled] { settled.Resolve(); });
    });
    creation.Catch(this, [this, settled, dependency, dependant](const Exception& error) {
        context.logger->LogException(error);
        context.logger->LogError(fmt::format("Cannot resolve dependency {} for module {}",
                                             dependency.ToString(), dependant.ToString()));
        settled.Resolve();
    });
    return settled;
}

void App::InitModule(const Entry& entry, Creation creation) {
    // After an unload neither promise is settled here; those who wait on them are simply not
    // called.
    if (unloaded)
        return;
    const IPromise<> init = entry.created.module->Init();
    init.Done(this, [this, &entry, creation] {
        creation.ReportProgress(1);
        // The one who asked for the module is told before those who wait on the entry.
        creation.Resolve(entry.created.module);
        entry.initPromise.Resolve();
        if (context.debugMode)
            context.logger->Log(entry.created.module->GetType().FullName() + " initialized");
    });
    init.Catch(this, [this, &entry, creation](const Exception& error) {
        Fail(entry, error);
        creation.Reject(error);
    });
}

void App::Fail(const Entry& entry, const Exception& error) const {
    context.logger->LogException(error);
    // Passes the failure on to modules that found this entry already known and are waiting for it.
    entry.initPromise.Reject(error);
    context.logger->LogError("Cannot resolve dependencies for module " + entry.link.ToString());
}

bool App::HasModule(const ModuleLink& moduleLink, IPromise<>& initPromise,
                    Ref<IModule>& module) const {
    const Entry* entry = Find(moduleLink);
    // Both outputs are overwritten even when nothing is found, with an empty promise and null.
    initPromise = entry ? entry->initPromise : Promise<>();
    module = entry ? entry->created.module : nullptr;
    return entry != nullptr;
}

const App::Entry* App::Find(const ModuleLink& moduleLink) const {
    if (moduleLink.IsEmpty())
        return nullptr;
    const Type* implementation = moduleLink.ImplementationType();
    const Type* interface = moduleLink.InterfaceType();
    for (const Entry& entry : modules) {
        // Both types must match, so one implementation listed under two interfaces makes two
        // entries and two modules.
        if (entry.link.ImplementationType() == implementation &&
            entry.link.InterfaceType() == interface)
            return &entry;
    }
    return nullptr;
}

Ref<IModule> App::FindModule(const ModuleLink& moduleLink) const {
    const Entry* entry = Find(moduleLink);
    return entry ? entry->created.module : nullptr;
}

Ref<IModule> App::FindModule(const Type& type) const {
    for (const Entry& entry : modules) {
        // The first one recorded wins, and it may still be waiting for its Init. A base type or
        // interface matches as well, unlike in Find.
        if (entry.created && type.IsInstance(*entry.created.module))
            return entry.created.module;
    }
    return nullptr;
}

Ref<IModule> App::ExpectModule(const Type& type) const {
    const Ref<IModule> module = FindModule(type);
    // The error is only logged, so callers still get null and have to check for it.
    if (!module) {
        context.logger->LogError(
            fmt::format("Cannot get module <b>{}</b>! Not ready yet. "
                        "Consider adding a dependency to calling module",
                        type.Name()));
    }
    return module;
}

ModuleLink App::GetModuleLink(const Type& type) const {
    for (const ModuleLink& link : context.moduleFactory->GetModuleLinks()) {
        // Only the very same interface type matches, and the factory's first such link is taken.
        if (link.InterfaceType() == &type)
            return link;
    }
    context.logger->LogWarning(fmt::format("Core Link of type {} not found", type.Name()));
    return {};
}

// Each of these getters hands GetCachedModule a member of its own, so a new service needs a new
// member as well as a getter.
Ref<ISerializator> App::Serializator() {
    return GetCachedModule(serializator);
}

Ref<IResourcesManager> App::ResourcesManager() {
    return GetCachedModule(resourcesManager);
}

Ref<ILocalizationManager> App::Local() {
    return GetCachedModule(localizationManager);
}

Ref<IServerTime> App::ServerTime() {
    return GetCachedModule(serverTimeManager);
}

Ref<INetworkManager> App::Net() {
    return GetCachedModule(networkManager);
}

Ref<ICoroutineManager> App::Coroutine() {
    return GetCachedModule(coroutine);
}

Ref<ITimer> App::Timer() {
    return GetCachedModule(timer);
}

Ref<IWindowsManager> App::WindowsManager() {
    return GetCachedModule(windowsManager);
}

} // namespace CorvexFramework::Core
