#pragma once

#include "ui/lists/Element.h"

#include <ranges>

namespace CorvexFramework::Utils::UI {

/// Shows a sequence of values in copies of one template item. It reuses the copies that it has,
/// makes more when it must and hides the rest; it never destroys one.
///
///     rows->SetUp<HatRow>(hats, {this, &Shop::OnHatClicked});
class ElementSet : public Component {
public:
    static void Describe(TypeBuilder<ElementSet>& type);

    /// Calls `initMethod(value, item)` for each value, with an `Item&` that is already shown.
    template <class Item, std::ranges::input_range Values,
              std::invocable<const std::ranges::range_value_t<Values>&, Item&> InitMethod>
    void SetUp(Values&& objects, InitMethod initMethod) {
        FillWith<Item, std::ranges::range_value_t<Values>>(objects, initMethod);
    }

    /// For an `Item` that is an ElementFor the values.
    template <class Item, std::ranges::input_range Values>
    void SetUp(Values&& objects) {
        using Value = typename Item::ValueType;
        FillWith<Item, Value>(objects, [](const Value& value, Item& item) { item.SetUp(value); });
    }

    /// An equal handler is never attached twice, so name a method rather than a new lambda.
    template <class Item, std::ranges::input_range Values>
    void SetUp(Values&& objects, const typename Item::ClickHandler& onClick) {
        SetUp<Item>(objects);
        for (const Ref<Element>& each : elements) {
            auto& item = Cast<ElementFor<typename Item::ValueType>>(*each);
            item.OnClick.Remove(onClick);
            item.OnClick.Add(onClick);
        }
    }

    /// Hides the template and every item.
    void Clear();

    /// Items that are switched on themselves, whatever their parents are.
    int ActiveElementsCount() const;

    /// A lazy view of the `T` of each of those items; empty handles for items that have none.
    template <class T>
    auto GetActiveElements() const {
        return elements | std::views::filter(&IsShown) |
               std::views::transform(
                   [](const auto& item) { return item->template GetComponent<T>(); });
    }

    /// In the order of creation, hidden items included; empty when the item is not a `T`. Throws
    /// ArgumentOutOfRangeError.
    template <class T>
    Ref<T> GetElementAt(int index) const {
        return ElementAt(index).template As<T>();
    }

    /// Whether the template carries a `T`. Logs an error when it does not.
    template <class T>
    bool IsElementOfType() const {
        return IsElementOfType(TypeOf<T>());
    }

    /// A set that names no template takes its first child.
    void OnAfterLoad();

protected:
    /// Binds the value at a position to an item.
    using Binder = std::function<void(int, Element&)>;

    /// `values` is a std::vector of `count` values.
    virtual void Fill(const Type& itemType, const Boxed& values, int count, const Binder& bind);

    /// A new, hidden item at the end of `elements`.
    Ref<Element> AddItem(const Type& itemType, const Ref<SceneObject>& parent);
    Ref<Element> ItemAt(const Type& itemType, int index) const;
    int ItemCount() const { return static_cast<int>(elements.size()); }
    Ref<Element> Template() const { return element; }

    /// Wrapped, since a value's type need not be one that reflection can read and write.
    template <class Value>
    struct ValueList {
        std::vector<Value> items;
    };

    template <class Item>
    static Item& Cast(Element& item) {
        if (Item* cast = dynamic_cast<Item*>(&item))
            return *cast;
        throw InvalidCastError(item.Owner().Path() + " is not a " + TypeOf<Item>().Name());
    }

private:
    template <class Item, class Value, class Values, class InitMethod>
    void FillWith(Values& objects, InitMethod initMethod) {
        const Boxed values = Boxed::Of(ValueList<Value>());
        std::vector<Value>& list = values.As<ValueList<Value>>().items;
        for (auto&& value : objects)
            list.push_back(value);
        Fill(TypeOf<Item>(), values, static_cast<int>(list.size()), [&](int index, Element& item) {
            initMethod(std::as_const(list)[index], Cast<Item>(item));
        });
    }

    static bool IsShown(const Ref<Element>& item) { return item->Owner().IsActiveSelf(); }
    const Ref<Element>& ElementAt(int index) const;
    bool IsElementOfType(const Type& itemType) const;

    Ref<Element> element;
    std::vector<Ref<Element>> elements;
};

} // namespace CorvexFramework::Utils::UI
