#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/World.h"

namespace Vaultrix::Scripts {

/// The base of a component of which the scene has one. A subclass that overrides WhenQuitting or
/// WhenDestroyed calls these as well.
template <class T>
class Singleton : public Component {
public:
    /// The one in the scene, or else a new one. Empty, with a warning, once it has been destroyed
    /// or the application quits.
    static Ref<T> Instance() {
        Shared& shared = Service<Shared>();
        if (shared.m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.",
                         TypeOf<T>().FullName());
            return {};
        }
        const std::scoped_lock lock(shared.m_Lock);
        if (!shared.m_Instance)
            shared.m_Instance = GetWorld().FindComponent<T>();
        if (!shared.m_Instance) {
            const auto object = SceneObject::Create(TypeOf<T>().FullName() + " (Singleton)");
            shared.m_Instance = object->template AddComponent<T>();
            object->KeepAcrossScenes();
        }
        return shared.m_Instance;
    }

protected:
    void WhenQuitting() override { Service<Shared>().m_ShuttingDown = true; }
    void WhenDestroyed() override { Service<Shared>().m_ShuttingDown = true; }

private:
    struct Shared {
        bool m_ShuttingDown = false;
        std::recursive_mutex m_Lock;
        Ref<T> m_Instance;
    };
};

} // namespace Vaultrix::Scripts
