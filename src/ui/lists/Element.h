#pragma once

#include "foundation/Framework.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/RectTransform.h"

namespace CorvexFramework::Utils::UI {

/// An item of an ElementSet.
class Element : public Component {
public:
    static void Describe(TypeBuilder<Element>& type);

    Ref<RectTransform> GetRectTransform() const;

    /// For the item's owner; no set calls it.
    virtual void Clear() {}
    /// Once, when a set has made the item and before it is first shown.
    virtual void Init() {}
    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

private:
    mutable Ref<RectTransform> rectTransform;
};

/// An item that shows one value and reports clicks.
template <class T>
class ElementFor : public Element, public virtual IPointerClickHandler {
public:
    using ValueType = T;
    using ClickHandler = Callback<Ref<ElementFor>>;

    static void Describe(TypeBuilder<ElementFor>& type) { type.template Base<Element>(); }

    /// After the item's own OnClicked.
    Event<Ref<ElementFor>> OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    const T& Value() const { return boundValue; }
    void SetUp(T value) {
        boundValue = std::move(value);
        OnSetUp(boundValue);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (!interactable)
            return;
        OnClicked();
        OnClick.Invoke(this);
    }

protected:
    virtual void OnClicked() = 0;
    virtual void OnSetUp(const T& value) = 0;

private:
    bool interactable = true;
    T boundValue{};
};

} // namespace CorvexFramework::Utils::UI
