/*
 * Adds the animation types to a registry, after the graphics types, so that one call brings in
 * both.
 */
#include "platform/animation/RegisterTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/graphics/RegisterTypes.h"

namespace Platform {

void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
    types.Add<Animation, AnimationClip, Animator, AnimatorController>();
}

} // namespace Platform
