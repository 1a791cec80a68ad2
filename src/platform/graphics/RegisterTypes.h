/*
 * Declares the one call that registers the graphics types.
 */
#pragma once

namespace Platform {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

} // namespace Platform
