#pragma once

#include "foundation/numbers/BigInteger.h"
#include "platform/scene/Engine.h"

#include <ranges>

namespace CorvexFramework::Core {

template <class T>
class IDeepCopy {
public:
    virtual ~IDeepCopy() = default;

    virtual T DeepCopy() const = 0;
};

namespace ExtentionMethods {

/// False for an infinity and for not-a-number.
bool IsValid(float number);

/// Drops the last dot of the last segment, and what follows it.
std::string RemoveExtention(std::string_view path);

/// From the range `from1`..`to1` to the range `from2`..`to2`, and beyond their ends.
float Remap(float value, float from1, float to1, float from2, float to2);

void CopyToClipboard(const std::string& text);

Color SetAlpha(Color color, float alpha);

/// In steps of 1 / `precision`; 0 when `b` is 0.
float DivideFloat(const BigInteger& a, const BigInteger& b, int precision);

/// `baseValue` times the whole part of `coefficient` to the power `exponent`. The coefficient
/// counts in steps of 1 / `precision`.
BigInteger BigPow(float coefficient, const BigInteger& baseValue, int exponent, int precision);

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n)
        std::ranges::swap(list[GetRandom().Range(0, n)], list[n - 1]);
}

/// None for an empty sequence.
template <std::ranges::forward_range Sequence>
std::optional<std::ranges::range_value_t<Sequence>> Random(const Sequence& sequence) {
    const int count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0)
        return std::nullopt;
    return *std::ranges::next(std::ranges::begin(sequence), GetRandom().Range(0, count));
}

template <class T>
requires std::derived_from<T, IDeepCopy<T>> std::vector<T> DeepCopy(const std::vector<T>& list) {
    std::vector<T> copies;
    copies.reserve(list.size());
    for (const T& item : list)
        copies.push_back(item.DeepCopy());
    return copies;
}

/// A view that loads each link's asset as it is reached.
template <std::ranges::viewable_range Links>
auto GetValues(Links&& links) {
    return std::views::transform(std::forward<Links>(links),
                                 [](const auto& link) { return link.Value(); });
}

/// Every item that can be reached from `source`, each after its `dependencies(item)`, of which
/// empty pointers and handles are passed over. A cycle is cut where it closes, or throws
/// InvalidOperationError.
template <std::ranges::range Source, class Dependencies>
auto TopologicalSort(const Source& source, Dependencies dependencies, bool throwOnCycle = false) {
    using Item = std::ranges::range_value_t<Source>;
    std::vector<Item> sorted, open;
    const auto visit = [&](const auto& visit, const Item& item) -> void {
        const bool closesCycle = std::ranges::find(open, item) != open.end();
        if (closesCycle && throwOnCycle)
            throw InvalidOperationError("Cyclic dependency found");
        if (closesCycle || std::ranges::find(sorted, item) != sorted.end())
            return;

        open.push_back(item);
        for (const Item& dependency : dependencies(item)) {
            if constexpr (requires { *dependency; }) {
                if (!dependency)
                    continue;
            }
            visit(visit, dependency);
        }
        open.pop_back();
        sorted.push_back(item);
    };
    for (const Item& item : source)
        visit(visit, item);
    return sorted;
}

} // namespace ExtentionMethods

} // namespace CorvexFramework::Core
