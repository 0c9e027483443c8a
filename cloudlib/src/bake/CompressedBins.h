#pragma once
// Items (triangles) sorted into bins (rows, squares) in compressed form: the items of bin b are
// items[start[b]] .. items[start[b + 1] - 1]. Filled on every core; the order within a bin is not fixed,
// so users must not depend on it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "ParallelFor.h"

namespace cloudlib {

struct CompressedBins {
    std::vector<uint32_t> start, items;
};

// forEachBin(item, visit) calls visit(bin) for every bin the item belongs to; it must give the same bins
// when called twice.
template <typename ForEachBin>
CompressedBins BuildBins(size_t binCount, uint32_t itemCount, const ForEachBin& forEachBin) {
    auto counts = std::make_unique<std::atomic<uint32_t>[]>(binCount);
    for (size_t b = 0; b < binCount; ++b) counts[b].store(0, std::memory_order_relaxed);
    ParallelFor(itemCount, 1024, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            forEachBin(uint32_t(i), [&](size_t bin) { counts[bin].fetch_add(1, std::memory_order_relaxed); });
    });
    CompressedBins bins;
    bins.start.resize(binCount + 1);
    bins.start[0] = 0;
    for (size_t b = 0; b < binCount; ++b)
        bins.start[b + 1] = bins.start[b] + counts[b].load(std::memory_order_relaxed);
    for (size_t b = 0; b < binCount; ++b) counts[b].store(bins.start[b], std::memory_order_relaxed);
    bins.items.resize(bins.start.back());
    ParallelFor(itemCount, 1024, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            forEachBin(uint32_t(i), [&](size_t bin) {
                bins.items[counts[bin].fetch_add(1, std::memory_order_relaxed)] = uint32_t(i);
            });
    });
    return bins;
}

}  // namespace cloudlib
