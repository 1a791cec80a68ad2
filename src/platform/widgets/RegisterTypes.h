/*
 * Declares the call that registers widget types in a given registry.
 */
#pragma once

namespace Platform {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

} // namespace Platform
