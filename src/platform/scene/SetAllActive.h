/*
 * Switches a list of scene objects on or off, in list order.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace Platform {

inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(active);
}

} // namespace Platform
