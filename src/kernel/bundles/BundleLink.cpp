/*
 * Works out which bundle and which path inside it a link stands for, and keeps both in the link
 * until Reset. BundlesManager composes them from the link's type, the value's type, the tag and
 * the path. Types are saved as names, because a link held as a plain BundleLink, as in
 * BundleLinkManifest, has no other record of its class.
 */
#include "kernel/bundles/BundleLink.h"

#include "kernel/bundles/BundlesManager.h"
#include "platform/base/Text.h"

namespace CorvexFramework::Core {

void BundleLink::Describe(TypeBuilder<BundleLink>& type) {
    type.Base<Link>()
        .Field("valueType", &BundleLink::valueType)
        .Field(BUNDLE_TAG_PROPERTY_NAME, &BundleLink::bundleTag)
        .Field("linkType", &BundleLink::linkType);
}

const std::string& BundleLink::BundleName() const {
    // Empty means not worked out yet, so whatever changes the tag has to clear it.
    if (bundleName.empty())
        bundleName = BundlesManager::GetBundleName(*this);
    return bundleName;
}

const std::string& BundleLink::AssetPathInBundle() const {
    if (bundleAssetPath.empty())
        bundleAssetPath = Text::ToLower(BundlesManager::LinkPathToFilePath(Path, ValueType()));
    return bundleAssetPath;
}

bool BundleLink::IsLoadingBundle() const {
    return BundlesManager::IsLoadingBundleAsync(BundleName());
}

void BundleLink::SetTag(std::string tag) {
    bundleTag = std::move(tag);
    // Virtual: in BundleLinkTo it also drops the shared state, so this link cannot return the
    // asset of its old tag. Copies keep theirs.
    Reset();
}

const Type* BundleLink::LinkType() const {
    return linkType.empty() ? &OwnType() : FindType(linkType);
}

const Type& BundleLink::ValueType() const {
    const Type* type = FindType(valueType);
    return type ? *type : TypeOf<Object>();
}

void BundleLink::Reset() {
    Link::Reset();
    bundleName.clear();
    bundleAssetPath.clear();
}

void BundleLink::OnBeforeSave() const {
    // Only gaps are filled, so a saved name that is unknown here survives another save.
    if (valueType.empty())
        valueType = ValueType().FullName();
    if (linkType.empty())
        linkType = OwnType().FullName();
}

const Type* BundleLink::FindType(std::string_view name) const {
    // Drops whatever follows a comma: "Game.Door, Main" is looked up as "Game.Door". Without a
    // comma, the whole name is used.
    const std::string_view wanted = Text::Trim(name.substr(0, name.find(',')));
    const auto isWanted = [wanted](const Type* type) {
        return Text::EqualsIgnoreCase(type->FullName(), wanted) ||
               Text::EqualsIgnoreCase(type->Name(), wanted);
    };
    // Tried first, so that a registered type with the same short name cannot take the place of the
    // link's own.
    if (isWanted(&OwnType()))
        return &OwnType();
    const std::span<const Type* const> types = GetTypes().All();
    const auto found = std::ranges::find_if(types, isWanted);
    return found == types.end() ? nullptr : *found;
}

} // namespace CorvexFramework::Core
