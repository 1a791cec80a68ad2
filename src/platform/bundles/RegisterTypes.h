#pragma once

namespace Platform {

class TypeRegistry;

void RegisterBundlesTypes(TypeRegistry& types);

} // namespace Platform
