#pragma once

#include "foundation/Framework.h"
#include "platform/base/Event.h"

#include <fmt/format.h>

namespace CorvexFramework::Core {

template <class T>
using ValueHanlder = Callback<T>;
/// Takes the old value, then the new one.
template <class T>
using ValueDeltaHadnler = Callback<T, T>;

/// A value that anyone may read and watch. Subscribing does not call the listener.
template <class T>
class IStatefulEvent : public virtual Object {
public:
    const T& Value() const { return value; }

    Event<T> OnValueChanged;
    /// With the old value and the new one, after every listener of OnValueChanged.
    Event<T, T> OnValueChangedDelta;

protected:
    explicit IStatefulEvent(T value) : value(std::move(value)) {}

    T value;
};

/// The owner's side of an observable value; others get it as an IStatefulEvent.
template <class T>
class StatefulEvent final : public IStatefulEvent<T> {
public:
    explicit StatefulEvent(T defaultValue = T()) : IStatefulEvent<T>(std::move(defaultValue)) {}

    /// Notifies every time, even when the value stays the same.
    void SetValue(T newValue) {
        const Ref<StatefulEvent> self = this;
        const T oldValue = std::exchange(this->value, newValue);
        this->OnValueChanged.Invoke(newValue);
        if (self)
            this->OnValueChangedDelta.Invoke(oldValue, newValue);
    }

    void SetValueWithoutNotify(T newValue) { this->value = std::move(newValue); }

    bool operator==(const StatefulEvent& other) const { return this->value == other.value; }
    std::size_t GetHashCode() const { return std::hash<T>()(this->value); }

    std::string ToString() const {
        if constexpr (std::same_as<T, bool>)
            return this->value ? "True" : "False";
        else
            return fmt::to_string(this->value);
    }
};

} // namespace CorvexFramework::Core
