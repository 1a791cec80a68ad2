#pragma once

#include "foundation/links/Link.h"

namespace CorvexFramework::Core {

/// Names an asset inside a downloadable bundle. The path is the asset's; the bundle follows from
/// the class of the asset, the folder of the link's class and the tag.
class BundleLink : public Link {
public:
    static constexpr const char* BUNDLE_TAG_PROPERTY_NAME = "bundleTag";

    using Link::Link;
    static void Describe(TypeBuilder<BundleLink>& type);

    /// Such as "sprite-ui-icons".
    const std::string& BundleName() const;
    /// Such as "assets/ui/ok.png".
    const std::string& AssetPathInBundle() const;
    bool IsLoadingBundle() const;

    /// Splits the assets of one class into several bundles; empty for none.
    const std::string& BundleTag() const { return bundleTag; }
    void SetTag(std::string tag);

    /// The class that was saved with the link, or else its own. Null for an unknown one.
    const Type* LinkType() const;
    /// Object, unless a known class was saved with the link.
    virtual const Type& ValueType() const;

    bool HasValue() const override { return !IsEmpty(); }
    void Reset() override;
    void OnBeforeSave() const override;

protected:
    /// A link is a plain value, and so has to say what it is.
    virtual const Type& OwnType() const { return TypeOf<BundleLink>(); }

private:
    const Type* FindType(std::string_view name) const;

    // Saving fills in the two names.
    mutable std::string valueType;
    std::string bundleTag;
    mutable std::string linkType;

    mutable std::string bundleName, bundleAssetPath;
};

/// The base of bundle links whose value is an interface.
class BundleLinkToInterface : public BundleLink {
protected:
    BundleLinkToInterface() = default;
    explicit BundleLinkToInterface(std::string path) : BundleLink(std::move(path)) {}
};

} // namespace CorvexFramework::Core
