#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The name of a parameter or a state, hashed. Keep one for a name that is used every frame.
class AnimatorId {
public:
    AnimatorId() = default;
    AnimatorId(std::string name);
    AnimatorId(const char* name) : AnimatorId(std::string(name)) {}
    /// From an earlier Hash(), which is the same in every run and so may be stored.
    AnimatorId(int hash) : hash(hash) {}

    int Hash() const { return hash; }
    /// For messages. The hash as text when the name is not known.
    std::string Name() const { return name.empty() ? std::to_string(hash) : name; }

    bool operator==(const AnimatorId& other) const { return hash == other.hash; }

private:
    int hash = 0;
    std::string name;
};

} // namespace Platform
