#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace Platform {

/// A scene that is being loaded or unloaded; it completes at the start of the next frame.
struct SceneOperation {
    bool isDone = false;
    Event<> completed;
};

enum class LoadSceneMode {
    /// Replaces every object that is not kept across scenes.
    Single,
    Additive
};

/// Every scene object there is, and the running of their hooks.
class World {
public:
    explicit World(const Clock& clock);
    ~World();

    /// The nameless parent of the objects at the top of the scene.
    SceneObject& Root() const { return *root; }

    /// The first active object with that tag, depth first.
    Ref<SceneObject> FindWithTag(std::string_view tag) const;

    /// The first `T` on an active object.
    template <class T>
    Ref<T> FindComponent() const {
        return root->GetComponentInChildren<T>();
    }

    /// Loads "Scenes/<name>" and runs its creation hooks. False, after a logged error, when the
    /// file is missing or unreadable.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Switches off the objects that came with that scene and destroys them at the end of the
    /// frame.
    void UnloadScene(std::string_view name);
    bool IsSceneLoaded(std::string_view name) const;

    /// Null, after a logged error, when there is no such scene.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    /// Null when the scene is not loaded.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);

    int ObjectCount() const;
    RoutineScheduler& Routines() { return routines; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void Enlist(Component& component);
    void DestroyAtEndOfFrame(Object& objectOrComponent);
    std::shared_ptr<SceneOperation> AtNextFrame(std::function<void()> work);

    void CompleteSceneOperations();
    void RunFirstFrames();
    void Run(Component::Tick tick, void (Component::*hook)());
    void RunStep() { Run(Component::Step, &Component::EachStep); }
    void RunFrame() { Run(Component::Frame, &Component::EachFrame); }
    void RunLate() { Run(Component::Late, &Component::AfterFrame); }
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    void Broadcast(const std::function<void(Component&)>& send);

    void Drop(const std::function<bool(const SceneObject&)>& select);
    void Clear();
    void DestroyDoomed();
    void Finish(const Ref<Object>& doomedOne);
    void Delist();
    static void Free(const Ref<Object>& finished);

    std::unique_ptr<SceneObject> root;
    RoutineScheduler routines;
    /// Plain pointers are safe here: a component is delisted before it is freed.
    std::array<std::vector<Component*>, Component::TickCount> ticking;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Object>> doomed;
    std::vector<std::function<void()>> sceneOperations;
};

} // namespace Platform
