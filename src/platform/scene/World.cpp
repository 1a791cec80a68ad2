/*
 * Holds the tree of scene objects under one root and drives the hooks of their components.
 * Enlisted components get their first frame before the next tick, and are then called from one
 * list per tick. Destruction has two stages: objects are first doomed, and DestroyDoomed later
 * finishes, delists and frees them. Scene changes asked for asynchronously wait in a queue until
 * CompleteSceneOperations runs them.
 */
#include "platform/scene/World.h"

#include "platform/scene/assets/Mounts.h"
#include "platform/scene/assets/SceneReader.h"

#include <algorithm>

namespace Platform {
namespace {

std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}

/// Null when neither the application nor a loaded bundle has the scene.
Resources* HolderOfScene(const std::string& name) {
    return Service<Mounts>().FindHolder(ScenePath(name), TypeOf<SceneObject>());
}

} // namespace

World::World(const Clock& clock) : root(new SceneObject("")), routines(clock) {
    root->active = true;
}

World::~World() = default;

Ref<SceneObject> World::FindWithTag(std::string_view tag) const {
    const SceneObject* found = nullptr;
    // The walk goes on after a match; keeping the value already found makes the first one win.
    root->Visit([&](const SceneObject& each) { found = !found && each.tag == tag ? &each : found; },
                false);
    return const_cast<SceneObject*>(found);
}

int World::ObjectCount() const {
    int count = -1; // The root is not one of them.
    root->Visit([&](const SceneObject&) { ++count; }, true);
    return count;
}

bool World::LoadScene(const std::string& name, LoadSceneMode mode) {
    Resources* holder = HolderOfScene(name);
    // With no holder, the read goes to the application's own resources and fails there, which logs
    // the error. Reading comes before dropping, so a failed load leaves the current scene as it
    // was.
    const auto scene = SceneReader(holder ? *holder : GetResources(), ScenePath(name)).ReadScene();
    if (!scene)
        return false;
    if (mode == LoadSceneMode::Single)
        Drop([](const SceneObject& top) { return !top.keptAcrossScenes; });

    // The whole scene is in place and active before any of its hooks can look for a part of it.
    std::vector<Component*> components;
    // Detaching removes the front child, so the loop ends when the object that was read has none
    // left; it is then thrown away itself.
    while (!scene->children.empty()) {
        SceneObject& top = root->Attach(scene->children.front()->Detach());
        top.scene = name;
        top.SpreadActive(components);
    }
    for (Component* component : components)
        component->CatchUp();
    return true;
}

void World::UnloadScene(std::string_view name) {
    Drop([&](const SceneObject& top) { return top.scene == name && !top.keptAcrossScenes; });
}

bool World::IsSceneLoaded(std::string_view name) const {
    // Objects that are dying or kept across scenes do not count, so a scene with no others left at
    // the top reads as not loaded.
    return std::ranges::any_of(root->children, [&](const auto& top) {
        return top->scene == name && !top->keptAcrossScenes && !top->dying;
    });
}

std::shared_ptr<SceneOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Checked now, so that the caller hears of a missing scene at once. LoadScene looks for the
    // holder again when it runs, as mounts may have changed by then.
    if (HolderOfScene(name))
        return AtNextFrame([=, this] { LoadScene(name, mode); });
    Log::Error("There is no scene \"{}\"", name);
    return nullptr;
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(const std::string& name) {
    return IsSceneLoaded(name) ? AtNextFrame([=, this] { UnloadScene(name); }) : nullptr;
}

std::shared_ptr<SceneOperation> World::AtNextFrame(std::function<void()> work) {
    auto operation = std::make_shared<SceneOperation>();
    sceneOperations.push_back([operation, work = std::move(work)] {
        work();
        // The flag is set before the event, so listeners already see the operation as done. If the
        // work throws, neither step is reached.
        operation->isDone = true;
        operation->completed.Invoke();
    });
    return operation;
}

void World::CompleteSceneOperations() {
    // The queue is swapped out first, so an operation that a listener asks for waits for the next
    // call instead of changing the vector under this loop.
    for (const auto& complete : std::exchange(sceneOperations, {}))
        Log::Guard(complete);
}

void World::Enlist(Component& component) {
    if (!component.started)
        awaitingFirstFrame.push_back(&component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // A component enlisted again before Delist has run is still in the list; its bit keeps it
        // from being added, and ticked, twice.
        if (!component.listed[tick] && !component.ignores[tick]) {
            component.listed.set(tick);
            ticking[tick].push_back(&component);
        }
    }
}

void World::RunFirstFrames() {
    // A first frame may enlist further components, so batches are taken until none is left.
    while (!awaitingFirstFrame.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
            // The flag is touched only on a running component. One that is switched off leaves the
            // queue unstarted, and Enlist queues it again later. A duplicate entry finds the flag
            // already set.
            if (component && component->running && !std::exchange(component->started, true))
                Log::Guard([&] { component->FirstFrame(); });
        }
    }
}

void World::Run(Component::Tick tick, void (Component::*hook)()) {
    RunFirstFrames();
    const std::vector<Component*>& list = ticking[tick];
    // The count is taken up front, so components enlisted by a hook wait for the next run.
    // Indexing survives the list growing, which iterators would not.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component& component = *list[i]; component.running && component.started)
            Log::Guard([&] { (component.*hook)(); });
    }
}

void World::SendPause(bool paused) {
    Broadcast([=](Component& component) {
        // An earlier hook may have undone the change, and everyone has then heard of that.
        if (Engine::Current().IsPaused() == paused)
            component.WhenPaused(paused);
    });
}

void World::SendFocus(bool focused) {
    Broadcast([=](Component& component) { component.WhenFocused(focused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.WhenQuitting(); });
}

void World::Broadcast(const std::function<void(Component&)>& send) {
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
        // Checked at each turn, since an earlier hook may have switched this one off.
        if (component->running)
            Log::Guard([&] { send(*component); });
    }
}

void World::DestroyAtEndOfFrame(Object& objectOrComponent) {
    doomed.push_back(&objectOrComponent);
}

void World::Drop(const std::function<bool(const SceneObject&)>& select) {
    // Chosen first and destroyed afterwards, so that changes to the root's children on the way
    // cannot upset the search.
    std::vector<SceneObject*> dropped;
    for (const auto& top : root->children) {
        if (select(*top))
            dropped.push_back(top.get());
    }
    for (SceneObject* top : dropped) {
        // Marked first, so that IsSceneLoaded no longer counts the object while the refresh and
        // the destruction run.
        top->dying = true;
        top->RefreshActive();
        top->Destroy();
    }
}

void World::Clear() {
    sceneOperations.clear();
    // Objects created during the teardown land under the root again, so this repeats until it is
    // empty.
    while (!root->children.empty()) {
        Drop([](const SceneObject&) { return true; });
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    // Hooks run while everything that dies in this frame is still there, and may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        Finish(Ref<Object>(doomed[i]));
    const std::vector<Ref<Object>> finished = std::exchange(doomed, {});
    // Delist reads the state of the components, so it has to run before Free destroys them;
    // otherwise the tick lists would be left with dangling pointers.
    Delist();
    routines.Sweep();
    std::ranges::for_each(finished, Free);
}

// An object without a parent, such as the root, is left as it is.
void World::Finish(const Ref<Object>& doomedOne) {
    if (const auto component = doomedOne.As<Component>()) {
        component->Finish();
    } else if (const auto object = doomedOne.As<SceneObject>(); object && object->parent) {
        object->dying = true;
        object->RefreshActive();
        for (const auto& each : object->GetComponentsInChildren<Component>(true))
            each->Finish();
    }
}

void World::Delist() {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        std::erase_if(ticking[tick], [tick](Component* component) {
            // The bit follows the verdict: a component that has stopped leaves the list, and
            // Enlist can add it again later.
            component->listed[tick] = component->running && !component->ignores[tick];
            return !component->listed[tick];
        });
    }
}

void World::Free(const Ref<Object>& finished) {
    if (Component* component = finished.As<Component>().Get()) {
        auto& siblings = component->owner->components;
        const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Holds the component until the end of this block, so that it is destroyed when its slot
        // is gone and the owner's list is whole again.
        const std::unique_ptr<Component> freed = std::move(*slot);
        siblings.erase(slot);
    } else if (const auto object = finished.As<SceneObject>(); object && object->parent) {
        // The result is dropped, which frees the object with everything below it. An entry that
        // already went with its parent has an empty handle by now and is skipped.
        object->Detach();
    }
}

} // namespace Platform
