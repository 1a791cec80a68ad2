#pragma once

#include "foundation/Framework.h"

#include <string>

namespace CorvexFramework::Core::FileHelper {

/// The address of a file inside the installed package, which here is the folder that holds the
/// packaged assets. A rooted `fileName` is returned as it is.
std::string GetStreamingAssetsPath(const std::string& fileName);

} // namespace CorvexFramework::Core::FileHelper
