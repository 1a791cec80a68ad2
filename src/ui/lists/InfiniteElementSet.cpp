#include "ui/lists/InfiniteElementSet.h"

namespace CorvexFramework::Utils::UI {

void InfiniteElementSet::Describe(TypeBuilder<InfiniteElementSet>& type) {
    type.Base<ElementSet>()
        .Field("spacing", &InfiniteElementSet::spacing)
        .Field("scrollView", &InfiniteElementSet::scrollView);
}

void InfiniteElementSet::Fill(const Type& itemType, const Boxed& values, int count,
                              const Binder& bind) {
    elementHeight = Template()->GetRectTransform()->Size().y + spacing;
    if (!(elementHeight > 0))
        throw InvalidOperationError(Owner().Path() + ": the row template has no height");
    const int visibleElementCount =
        SaturatingAdd(CeilToInt(scrollView->Viewport()->Size().y / elementHeight), 1);

    RectTransform& content = *scrollView->Content();
    content.SetSizeDelta({content.SizeDelta().x, elementHeight * static_cast<float>(count)});

    currentPivot = valueCount = 0;
    currentElementsList.clear();
    Clear();
    for (int i = 0; i < std::min(count, visibleElementCount); ++i) {
        const Ref<Element> row =
            i < ItemCount() ? ItemAt(itemType, i) : AddItem(itemType, &content.Owner());
        currentElementsList.push_back(row);
        Place(i, bind);
        row->Owner().SetActive(true);
    }
    valuesCache = values;
    valueCount = count;
}

void InfiniteElementSet::FollowScroll(const Binder& bind) {
    const int rows = static_cast<int>(currentElementsList.size());
    const double rowsScrolled = static_cast<double>(scrollView->Offset()) / elementHeight;
    const int target = std::clamp(CeilToInt(rowsScrolled - 1), 0, valueCount - rows);
    for (; currentPivot < target; ++currentPivot)
        Place(currentPivot + rows, bind);
    for (; currentPivot > target; --currentPivot)
        Place(currentPivot - 1, bind);
}

void InfiniteElementSet::Place(int index, const Binder& bind) {
    Element& row = *currentElementsList[index % currentElementsList.size()];
    bind(index, row);
    RectTransform& rect = *row.GetRectTransform();
    rect.SetAnchoredPosition(
        {rect.AnchoredPosition().x, -elementHeight * static_cast<float>(index)});
}

} // namespace CorvexFramework::Utils::UI
