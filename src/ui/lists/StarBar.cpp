#include "ui/lists/StarBar.h"

namespace CorvexFramework::Utils::UI {

void StarElement::Describe(TypeBuilder<StarElement>& type) {
    type.Base<Element>().Field("activeStar", &StarElement::activeStar);
}

void StarBar::Describe(TypeBuilder<StarBar>& type) {
    type.Base<Element>().Field("starsSet", &StarBar::starsSet);
}

void StarBar::OnSetUp(const StarCount& stars) {
    starsSet->SetUp<StarElement>(std::views::iota(0, std::max(stars.total, 0)) |
                                 std::views::transform([&](int i) { return i < stars.current; }));
}

} // namespace CorvexFramework::Utils::UI
