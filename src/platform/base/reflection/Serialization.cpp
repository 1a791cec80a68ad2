#include "platform/base/reflection/Serialization.h"

#include <fmt/format.h>

namespace Platform {

void ReadJson(const Json& json, const Type& type, void* address) {
    if (json.IsNull() && type.Kind() == TypeKind::Class)
        throw FormatError(fmt::format("expected {}, found null", type.Name()));
    ReadContext context;
    type.Read(address, json, context);
}

void FromJsonOverwrite(const Json& json, const Type& type, void* address) {
    // A rehearsal on a spare instance meets every error before the real one is touched.
    ReadJson(json, type, type.Create().value.get());
    ReadJson(json, type, address);
}

} // namespace Platform
