#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Vaultrix::Server {

using Json = nlohmann::json;

/// Checked reading of a JSON object that came from outside. A member that is absent or null reads
/// as its default; one of the wrong type or range throws `ApiError` (InvalidParams) with its name.
/// Refers to the object, which must outlive it.
class Fields {
public:
    /// The longest identifier, key or name that is accepted, in bytes.
    static constexpr std::size_t MaxNameLength = 256;

    /// `name` is what an error calls the value when it is no object.
    Fields(const Json& object, const char* name);

    bool Flag(const char* name, bool fallback = false) const;
    int Int(const char* name, int fallback = 0, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    std::int64_t Int64(const char* name, std::int64_t fallback = 0) const;
    std::string Text(const char* name, const char* fallback = "") const;
    /// A text that must be there, not empty and within `MaxNameLength`.
    std::string Name(const char* name) const;
    std::vector<std::string> Texts(const char* name) const;
    /// An object whose members are all texts.
    std::map<std::string, std::string> TextsByKey(const char* name) const;
    Fields Object(const char* name) const;
    std::vector<Fields> Objects(const char* name) const;

private:
    const Json& Member(const char* name) const;

    const Json* object;
};

} // namespace Vaultrix::Server
