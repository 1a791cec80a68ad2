#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/assets/Resources.h"

namespace CorvexFramework::Core {

class ILink {
public:
    virtual ~ILink() = default;

    virtual bool IsEmpty() const = 0;
    virtual bool HasValue() const = 0;
};

/// A stored reference to an asset by its path. In JSON it is {"Path": "Sounds/Click"}, or just the
/// text.
class Link : public ILink {
public:
    static constexpr const char* PathPropertyName = "Path";
    /// The path of a link to nothing.
    static constexpr const char* NullPath = "null";

    static void Describe(TypeBuilder<Link>& type);

    Link() = default;
    explicit Link(std::string path) : Path(std::move(path)) {}

    template <std::derived_from<Link> L>
    static L Create(std::string path) {
        L link;
        static_cast<Link&>(link).Path = std::move(path);
        return link;
    }

    /// A link to the asset or template of that name in `folder`, below the link class's own folder.
    template <std::derived_from<Link> L, class Named>
    static L Create(std::string_view folder, const Named& obj) {
        return Create<L>(AsPrefix(GetLinkFolder(TypeOf<L>())) + AsPrefix(folder) + obj.Name());
    }

    template <std::derived_from<Link> L>
    static L CreateNull() {
        return Create<L>(NullPath);
    }

    /// From the class's LinkFolderAttribute; empty when it has none.
    static std::string GetLinkFolder(const Type& linkType);
    /// Without the leading "Assets/".
    static std::string AssetToLinkPath(std::string_view assetPath);

    virtual std::string GetPath() const { return Path; }
    /// The path without its extension, as the resources take it.
    std::string ResourcesPath() const;
    /// The last segment of the path, with its extension.
    std::string GetName() const;
    /// The path with dashes for its separators.
    virtual std::string ToString() const;

    /// True for an empty path too, which HasValue lets pass.
    bool IsEmpty() const final { return Path.empty() || Path == NullPath; }
    /// Does not look for the asset.
    bool HasValue() const override { return Path != NullPath; }

    /// Forgets whatever was cached.
    virtual void Reset() { cachedHash = 0; }

    std::size_t GetHashCode() const;
    /// Links of any classes are equal when their paths are.
    friend bool operator==(const Link& a, const Link& b) { return a.Path == b.Path; }

    virtual void OnBeforeSave() const {}
    virtual void OnAfterLoad() { Reset(); }

protected:
    std::string Path = NullPath;

private:
    static std::string AsPrefix(std::string_view folder);

    mutable std::size_t cachedHash = 0;
};

/// A link to an asset, a template or a template's component, which is loaded at first use. A link
/// class is declared, even while `T` is incomplete, as
///
///     struct DoorLink : LinkTo<Door> {
///         using LinkTo::LinkTo;
///     };
template <class T>
class LinkTo : public Link {
public:
    using Link::Link;

    /// Serves the subclasses too.
    template <class Self>
    static void Describe(TypeBuilder<Self>& type) {
        type.template Base<Link>();
    }

    /// Empty when there is no such asset; the next call looks again.
    Ref<T> Value() const {
        if (!cachedObject && !IsEmpty())
            cachedObject = GetResources().template Load<T>(ResourcesPath());
        return cachedObject;
    }
    operator Ref<T>() const { return Value(); }

    void Reset() override {
        Link::Reset();
        cachedObject = nullptr;
    }

private:
    mutable Ref<T> cachedObject;
};

/// A link to the component of a template that implements `T`.
template <class T>
class LinkToInterface : public LinkTo<T> {
public:
    using LinkTo<T>::LinkTo;

    /// Loads the template to see whether it has such a component.
    bool HasValue() const override { return static_cast<bool>(this->Value()); }
};

struct SceneObjectLink : LinkTo<SceneObject> {
    using LinkTo::LinkTo;
};

/// On a link class: the folder in which its assets live.
struct LinkFolderAttribute {
    std::string folder;
};

} // namespace CorvexFramework::Core
