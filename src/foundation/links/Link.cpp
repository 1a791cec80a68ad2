/*
 * Does the text work behind asset links: it cuts, joins and hashes the stored path without ever
 * loading the asset.
 */
#include "foundation/links/Link.h"

#include "foundation/utilities/ExtentionMethods.h"
#include "platform/base/Text.h"

namespace CorvexFramework::Core {

void Link::Describe(TypeBuilder<Link>& type) {
    type.Field(PathPropertyName, &Link::Path).Shorthand(PathPropertyName);
}

std::string Link::GetLinkFolder(const Type& linkType) {
    const auto* attribute = linkType.FindAttribute<LinkFolderAttribute>();
    return attribute ? attribute->folder : "";
}

std::string Link::AssetToLinkPath(std::string_view assetPath) {
    constexpr std::string_view Root = "Assets/";
    // Expects the root in front: "Assets/Sounds/Click.wav" gives "Sounds/Click.wav". The min keeps
    // substr from throwing on a shorter text, which gives an empty path.
    return std::string(assetPath.substr(std::min(Root.size(), assetPath.size())));
}

std::string Link::ResourcesPath() const {
    return ExtentionMethods::RemoveExtention(Path);
}

std::string Link::GetName() const {
    // Without a separator the search gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    return Path.substr(Path.find_last_of("/\\") + 1);
}

std::string Link::ToString() const {
    return Text::Replace(Text::Replace(Path, "/", "-"), "\\", "-");
}

std::size_t Link::GetHashCode() const {
    // Zero means not computed yet, so code that changes Path after this must call Reset.
    if (cachedHash == 0)
        cachedHash = std::hash<std::string>()(Path);
    return cachedHash;
}

std::string Link::AsPrefix(std::string_view folder) {
    return folder.empty() ? "" : std::string(folder) + '/';
}

} // namespace CorvexFramework::Core
