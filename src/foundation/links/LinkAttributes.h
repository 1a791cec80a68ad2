#pragma once

#include "foundation/links/Link.h"

/// Marks that tell tools which assets a link accepts, and how its class is named.
namespace CorvexFramework::Core {

struct LinkTypeFilterAttribute {
    LazyType type;
};

struct LinkInterfaceFilterAttribute {
    LazyType interfaceType;
};

struct BundleTagAttribute {
    std::string tag;
};

/// On an asset class: its link class bears the asset's name followed by GetLinkName.
struct BaseGenerateLinkAttribute {
    explicit BaseGenerateLinkAttribute(std::string rootFolder)
        : rootFolder(std::move(rootFolder)) {}
    virtual ~BaseGenerateLinkAttribute() = default;

    virtual std::string GetLinkName() const = 0;
    std::string GetDrawerName() const { return "LinkPropertyDrawer"; }

    /// The base of the link class. An interface is a class that cannot be created and is neither an
    /// asset, a component nor a scene object.
    std::string GetLinkTypeName(const Type& targetType) const;

    std::string rootFolder;
};

struct GenerateLinkAttribute : BaseGenerateLinkAttribute {
    using BaseGenerateLinkAttribute::BaseGenerateLinkAttribute;

    std::string GetLinkName() const override { return "Link"; }
};

struct GenerateBundleLinkAttribute : BaseGenerateLinkAttribute {
    using BaseGenerateLinkAttribute::BaseGenerateLinkAttribute;

    std::string GetLinkName() const override { return "BundleLink"; }
};

} // namespace CorvexFramework::Core
