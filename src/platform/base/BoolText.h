#pragma once

namespace Platform {

/// As the framework's log lines and reports spell a flag.
constexpr const char* BoolText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace Platform
