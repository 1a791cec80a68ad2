#pragma once

#include "platform/scene/BindableEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/assets/Asset.h"

namespace Experemental {

class GameEventListener;

/// A signal kept as an asset, so that scene objects can meet at it without knowing each other.
class GameEvent final : public Platform::Asset {
public:
    static void Describe(Platform::TypeBuilder<GameEvent>& type);

    /// The latest listener hears it first.
    void Raise();
    /// Registering again changes nothing.
    void RegisterListener(const Platform::Ref<GameEventListener>& listener);
    void UnregisterListener(const Platform::Ref<GameEventListener>& listener);

private:
    std::vector<Platform::Ref<GameEventListener>> _eventListeners;
};

/// While enabled, answers `Event` with `response`.
class GameEventListener final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GameEventListener>& type);

    void OnEventRaised() { response.Invoke(); }

    Platform::Ref<GameEvent> Event;
    Platform::BindableEvent<> response;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Experemental
