#pragma once

#include "platform/base/reflection/Reflection.h"
#include "platform/scene/Transform.h"

#include <span>
#include <string>
#include <vector>

namespace Platform {

class Component;

/// A node of the scene. It owns its components and its children; everyone else holds a Ref.
class SceneObject final : public virtual Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, empty, active object at the end of `parent`'s children, or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    ~SceneObject() override;

    /// Copies this object or template with all below it, keeping its name and local pose.
    /// References into the subtree point into the copy; others stay. Creation hooks run last.
    Ref<SceneObject> Clone(const Ref<SceneObject>& parent = {}) const;

    /// Takes effect at the end of the frame, so it is safe from anywhere.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    /// The names from the top of the scene down to this one: "HUD/Settings/Sound".
    std::string Path() const;

    /// Whether it is switched on, as are all its parents. A template never is.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Runs the components' hooks before it returns. Switching off stops their routines.
    void SetActive(bool on);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// Becomes the last child. Keeps its local pose, unless it is to stay where it is in the world.
    void SetParent(const Ref<SceneObject>& newParent, bool keepWorldPose = false);
    /// Do not add or move children while walking this.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The descendant, active or not, at a path of child names: "Panel/Title".
    Ref<SceneObject> Find(std::string_view path) const;

    /// Moves it to the top of the scene and spares it when scenes are loaded or unloaded.
    void KeepAcrossScenes();

    /// On an active object the component's creation hook has run when this returns.
    Ref<Component> AddComponent(const Type& type);
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first component that is a `T`, which may be an interface; empty when none is.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return {};
    }
    Ref<Component> GetComponent(const Type& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// From this object and those below it, depth first. Children that are switched off are passed
    /// over unless `includeInactive`.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Visit([&](const SceneObject& each) { each.CollectComponents(found); }, includeInactive);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// From this object or the nearest one above it that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

private:
    friend class SceneReader;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    void Visit(const std::function<void(const SceneObject&)>& visit, bool includeInactive) const;

    /// These three change the tree but run no hooks.
    Component& Attach(const Type& componentType);
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();

    std::unique_ptr<SceneObject> CopyStructure(CloneMap& copies) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    std::string name, tag;
    /// For an object at the top: the scene that it came with, if any.
    std::string scene;
    Transform transform{*this};
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true, active = false, keptAcrossScenes = false, dying = false;
};

} // namespace Platform
