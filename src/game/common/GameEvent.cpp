/*
 * Lets an asset act as an event: listener components register while enabled, and Raise calls each
 * of them, the latest registered first.
 */
#include "game/common/GameEvent.h"

namespace Experemental {

using namespace Platform;

void GameEvent::Describe(TypeBuilder<GameEvent>& type) {
    type.Base<Asset>().Method("Raise", &GameEvent::Raise);
}

void GameEvent::Raise() {
    // A copy, since a response may switch listeners on or off.
    const std::vector latestFirst(_eventListeners.rbegin(), _eventListeners.rend());
    // A listener that an earlier response unregisters is still called in this round, and one that
    // is added waits for the next.
    for (const Ref<GameEventListener>& listener : latestFirst) {
        if (listener)
            listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(const Ref<GameEventListener>& listener) {
    // A listener is held once at most, so a repeated registration does not make it respond twice.
    if (std::ranges::find(_eventListeners, listener) == _eventListeners.end())
        _eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(const Ref<GameEventListener>& listener) {
    std::erase(_eventListeners, listener);
}

void GameEventListener::Describe(TypeBuilder<GameEventListener>& type) {
    type.Base<Component>()
        .Field("Event", &GameEventListener::Event)
        .Field("response", &GameEventListener::response);
}

void GameEventListener::WhenEnabled() {
    if (Event)
        Event->RegisterListener(this);
}

void GameEventListener::WhenDisabled() {
    if (Event)
        Event->UnregisterListener(this);
}

} // namespace Experemental
