/*
 * Builds and changes the tree of scene objects. The Attach and Detach functions only alter the
 * structure; public operations call them first and then RefreshActive or CatchUp, so hooks run on
 * a finished tree. An object's `active` flag is derived from its own switch and its parent's flag,
 * and is stored so that a change can be noticed. Objects at the top hang under the world's root,
 * which Parent hides from callers.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Platform {
namespace {

SceneObject& OrTopOfScene(const Ref<SceneObject>& parent) {
    return parent ? *parent : GetWorld().Root();
}

} // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive).Method("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Defined here because deleting the components needs the complete Component type, which the header
// only declares.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& created =
        OrTopOfScene(parent).Attach(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    created.RefreshActive();
    return &created;
}

Ref<SceneObject> SceneObject::Clone(const Ref<SceneObject>& newParent) const {
    CloneMap copies;
    std::unique_ptr<SceneObject> copy = CopyStructure(copies);
    // Fields are copied in a second pass, once `copies` maps every original to its counterpart; a
    // reference to an object or component further on in the subtree could not be redirected
    // before. The copy has no parent yet, so no hook has run.
    for (const Ref<Component>& original : GetComponentsInChildren<Component>(true)) {
        original->GetType().Copy(AddressOf(*copies.at(original.Get())), AddressOf(*original),
                                 copies);
    }
    SceneObject& placed = OrTopOfScene(newParent).Attach(std::move(copy));
    placed.RefreshActive();
    return &placed;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CloneMap& copies) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copy->tag = tag;
    copy->activeSelf = activeSelf;
    copy->transform.local = transform.local;
    copies.emplace(this, copy.get());
    for (const auto& component : components)
        copies.emplace(component.get(), &copy->Attach(component->GetType()));
    for (const auto& child : children)
        copy->Attach(child->CopyStructure(copies));
    return copy;
}

void SceneObject::Destroy() {
    GetWorld().DestroyAtEndOfFrame(*this);
}

std::string SceneObject::Path() const {
    const Ref<SceneObject> above = Parent();
    return above ? above->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // The flags of the whole subtree are settled before the first hook runs, so hooks see the
    // final state. The components are gathered beforehand because a hook may add children or
    // components to the lists being walked. Routines are stopped ahead of the hooks.
    std::vector<Component*> affected;
    SpreadActive(affected);
    if (!active && !affected.empty())
        GetWorld().Routines().StopThoseOfInactiveObjects();
    for (Component* component : affected)
        component->CatchUp();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool now = activeSelf && !dying && parent && parent->active;
    // If this flag stays the same, nothing below can change either. Switching on a parent, for
    // example, stops at a child that is itself switched off. An object without a parent comes out
    // inactive.
    if (std::exchange(active, now) == now)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActive(affected);
}

Ref<SceneObject> SceneObject::Parent() const {
    // Hiding the root ends Path at the topmost name and lets KeepAcrossScenes recognise an object
    // that is already at the top.
    return parent == &GetWorld().Root() ? nullptr : parent;
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, bool keepWorldPose) {
    SceneObject& target = OrTopOfScene(newParent);
    // A target at or below this object would close a loop in the tree. An object without a parent
    // has nothing to be detached from.
    if (!parent || target.IsWithin(*this))
        throw InvalidOperationError(
            fmt::format("Cannot move \"{}\" under \"{}\"", name, target.name));

    // Read before the move, since the world pose depends on the old parent. Scale is not restored.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    target.Attach(Detach());
    if (keepWorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto self = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(self - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent)
        return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to =
        siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
    // Only the objects between the two places shift. In A B C D, moving A to 2 rotates the first
    // three into B C A D; moving D to 1 rotates the last three into A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // For "Panel/Title" this compares "Panel" and searches that child for "Title". The first
        // child of that name decides: a later one with the same name is not tried.
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return {};
}

void SceneObject::KeepAcrossScenes() {
    if (Parent())
        SetParent(nullptr, true);
    keptAcrossScenes = true;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    Component& component = Attach(type);
    component.CatchUp();
    return &component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const auto& component : components) {
        if (type.IsInstance(*component))
            return component.get();
    }
    return {};
}

void SceneObject::Visit(const std::function<void(const SceneObject&)>& visit,
                        bool includeInactive) const {
    visit(*this);
    for (const auto& child : children) {
        // Tests the child's own switch rather than `active`, which is false throughout a template.
        // The object where the walk starts is visited even if switched off.
        if (includeInactive || (child->activeSelf && !child->dying))
            child->Visit(visit, includeInactive);
    }
}

Component& SceneObject::Attach(const Type& componentType) {
    std::unique_ptr<Object> created = componentType.CreateObject();
    // Checked while `created` still owns the object, so one of the wrong type is freed by the
    // throw. The cast must be dynamic because Object is a virtual base.
    if (!dynamic_cast<Component*>(created.get()))
        throw ArgumentError(fmt::format("{} is not a component", componentType.Name()));
    Component& component = *components.emplace_back(dynamic_cast<Component*>(created.release()));
    component.owner = this;
    return component;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->transform.Invalidate();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    // Ownership is taken out of the slot first, as erasing a filled slot would destroy this
    // object. Needs a parent; `active` keeps its old value until the next RefreshActive.
    std::unique_ptr<SceneObject> self = std::move(*slot);
    std::exchange(parent, nullptr)->children.erase(slot);
    return self;
}

} // namespace Platform
