#pragma once

#include "platform/wire/Value.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform {

// Sorts values stably by `less`. The sort moves positions, not the values themselves (handles to shared records,
// so that placing them afterwards costs a copy of a handle each): moving a Value through the algorithm's
// temporaries is what some compilers take for a read of an uninitialised variant.
template<typename Less>
void stableSortValues(std::vector<Value> &values, Less less)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&values, &less](std::size_t a, std::size_t b) { return less(values[a], values[b]); });
    std::vector<Value> sorted;
    sorted.reserve(values.size());
    for (const std::size_t index : order)
        sorted.push_back(values[index]);
    values.swap(sorted);
}

} // namespace platform
