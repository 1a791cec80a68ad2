/*
 * Builds the address of a packaged asset from the engine's asset folders.
 */
#include "foundation/utilities/FileHelper.h"

#include "platform/scene/Engine.h"

namespace CorvexFramework::Core::FileHelper {

std::string GetStreamingAssetsPath(const std::string& fileName) {
    const auto& folders = Engine::Current().options.assetFolders;
    // The first folder's parent serves as the package; without folders that part is empty.
    const std::string package = folders.empty() ? "" : folders.front().parent_path().string();
    return std::filesystem::path("jar:file://" + package + "/!assets/") / fileName;
}

} // namespace CorvexFramework::Core::FileHelper
