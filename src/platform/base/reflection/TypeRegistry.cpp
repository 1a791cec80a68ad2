#include "platform/base/reflection/TypeRegistry.h"

#include "platform/base/Text.h"

namespace Platform {

void TypeRegistry::Add(const Type& type) {
    if (!byName.emplace(type.FullName(), &type).second)
        return;
    byName.emplace(type.Name(), &type);
    types.push_back(&type);
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(Text::Trim(name.substr(0, name.find(','))));
    return found == byName.end() ? nullptr : found->second;
}

} // namespace Platform
