#pragma once

#include "platform/base/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

/// What a callback knows of its owner and its method, whatever its arguments.
struct CallbackIdentity {
    const Object* owner = nullptr;
    std::weak_ptr<const void> lifetime;
    std::array<char, sizeof(void (Object::*)())> method{};

    bool IsAlive() const { return !owner || !lifetime.expired(); }
    bool IsSameMethod(const CallbackIdentity& other) const {
        return owner == other.owner && method == other.method && method != decltype(method){} &&
               IsAlive() == other.IsAlive();
    }
};

/// Something to call that ends with its owner: `{this, &Door::Open}` or `{this, [this] {...}}`.
/// Once the owner is destroyed, calling it does nothing. A lambda with no owner must capture only
/// values and handles. Callbacks are equal when they pair the same owner and method, or when one is
/// a copy of the other.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
        Callback(Function function)
        : Callback({}, std::move(function), Bound()) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function)
        : Callback(Identify(*owner, function), Bind(owner, std::move(function)), Bound()) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    void operator()(Args... args) const {
        // The copy keeps the function alive should it overwrite this very callback.
        if (const auto held = state; held && held->identity.IsAlive())
            held->function(args...);
    }

    /// False when there is nothing to call, or no longer.
    explicit operator bool() const { return state && state->identity.IsAlive(); }

    bool IsOwnedBy(const Object* owner) const { return state && state->identity.owner == owner; }

    bool operator==(const Callback& other) const {
        return state == other.state ||
               (state && other.state && state->identity.IsSameMethod(other.state->identity));
    }

private:
    struct Bound {};
    struct State {
        CallbackIdentity identity;
        std::function<void(Args...)> function;
    };

    Callback(CallbackIdentity identity, std::function<void(Args...)> function, Bound)
        : state(new State{std::move(identity), std::move(function)}) {}

    template <class Function>
    static CallbackIdentity Identify(const Object& owner, const Function& function) {
        CallbackIdentity identity{&owner, owner.Lifetime()};
        if constexpr (std::is_member_function_pointer_v<Function>)
            std::memcpy(identity.method.data(), &function, sizeof function);
        return identity;
    }

    template <class Owner, class Function>
    static auto Bind(Owner* owner, Function&& function) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return [owner, function](Args... args) { (owner->*function)(args...); };
        else
            return std::move(function);
    }

    std::shared_ptr<const State> state;
};

/// Guards the exchange of any event's listener list. It is never held while a listener runs.
inline std::mutex eventListLock;

/// A list of listeners, called in the order in which they were added. Raising walks a snapshot, so
/// a listener may add or remove listeners, or destroy the event. Any thread may add and remove.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// A listener added twice runs twice.
    void Add(Listener listener) {
        Edit([&](List& list) { list.push_back(std::move(listener)); });
    }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Takes out the latest equal listener; false when there is none.
    bool Remove(const Listener& listener) {
        bool found = false;
        Edit([&](List& list) {
            const auto latest = std::find(list.rbegin(), list.rend(), listener);
            found = latest != list.rend();
            if (found)
                list.erase(std::prev(latest.base()));
        });
        return found;
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    bool Remove(const Owner& owner, Method method) { return Remove(Listener(owner, method)); }

    void RemoveAllOf(const Object* owner) {
        Edit([&](List& list) {
            std::erase_if(list, [&](const Listener& each) { return each.IsOwnedBy(owner); });
        });
    }

    void Clear() {
        Edit([](List& list) { list.clear(); });
    }

    bool Contains(const Listener& listener) const {
        const auto list = Snapshot();
        return list && std::find(list->begin(), list->end(), listener) != list->end();
    }

    bool IsEmpty() const {
        const auto list = Snapshot();
        return !list ||
               std::none_of(list->begin(), list->end(), std::mem_fn(&Listener::operator bool));
    }

    /// An exception from a listener leaves this call; the listeners behind it do not run.
    void Invoke(Args... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    /// For raising with more around each call, such as a guard.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto list = Snapshot()) {
            for (const Listener& listener : *list)
                visit(listener);
        }
    }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<const List> Snapshot() const {
        const std::scoped_lock lock(eventListLock);
        return listeners;
    }

    /// Swaps in an edited copy, less the listeners whose owners are gone.
    template <class Change>
    void Edit(Change change) {
        std::shared_ptr<const List> earlier; // Released after the lock: it may run destructors.
        auto edited = std::make_shared<List>();
        const std::scoped_lock lock(eventListLock);
        if (listeners) {
            std::copy_if(listeners->begin(), listeners->end(), std::back_inserter(*edited),
                         std::mem_fn(&Listener::operator bool));
        }
        change(*edited);
        earlier = std::exchange(listeners, std::move(edited));
    }

    std::shared_ptr<const List> listeners;
};

} // namespace Platform
