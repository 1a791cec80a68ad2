#pragma once

#include "platform/widgets/controls/ScrollView.h"
#include "ui/lists/ElementSet.h"

namespace CorvexFramework::Utils::UI {

/// A long list in a scroll view that has only the rows that fit, and one more: a row that leaves at
/// one end comes back at the other with the next value. The rows hang from the top of the content,
/// which must have no layout. They are switched on directly, without Init or Show.
class InfiniteElementSet final : public ElementSet {
public:
    static void Describe(TypeBuilder<InfiniteElementSet>& type);

    /// Brings the rows in line with the scroll position, binding them by their own SetUp. The owner
    /// calls it after each fill and once a frame. Throws InvalidCastError when the list was filled
    /// with other values.
    template <class Item, class Value = typename Item::ValueType>
    void UpdateElements() {
        if (!scrollView || valueCount == 0)
            return;
        FollowScroll([this](int index, Element& row) {
            Cast<Item>(row).SetUp(std::as_const(valuesCache.As<ValueList<Value>>().items)[index]);
        });
    }

private:
    void Fill(const Type& itemType, const Boxed& values, int count, const Binder& bind) override;
    void FollowScroll(const Binder& bind);
    /// Gives the value at `index` the row whose turn it is.
    void Place(int index, const Binder& bind);

    /// The gap below each row.
    float spacing = 0;
    Ref<ScrollView> scrollView;

    Boxed valuesCache;
    int valueCount = 0;
    /// From one row to the next.
    float elementHeight = 0;
    /// The position of the top row's value.
    int currentPivot = 0;
    /// A ring: the value at position i is always shown by row i modulo their number.
    std::vector<Ref<Element>> currentElementsList;
};

} // namespace CorvexFramework::Utils::UI
