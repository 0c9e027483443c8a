#pragma once
// Items (triangles) sorted into bins (rows, squares) in compressed form: the items of bin b are
// items[start[b]] .. items[start[b + 1] - 1]. Filled on every core; the order within a bin is not fixed,
// so users must not depend on it.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ParallelFor.h"

namespace cloudlib {

struct CompressedBins {
    std::vector<uint32_t> start, items;
};

// forEachBin(item, visit) calls visit(bin) for every bin the item belongs to. It is called once per item;
// the (bin, item) pairs wait in per-chunk lists until every bin's size is known.
template <typename ForEachBin>
CompressedBins BuildBins(size_t binCount, uint32_t itemCount, const ForEachBin& forEachBin) {
    constexpr size_t kChunk = 4096;
    const size_t chunks = (size_t(itemCount) + kChunk - 1) / kChunk;
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> pairs(chunks);  // (bin, item)
    auto counts = std::make_unique<std::atomic<uint32_t>[]>(binCount);
    for (size_t b = 0; b < binCount; ++b) counts[b].store(0, std::memory_order_relaxed);
    ParallelFor(chunks, 1, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c)
            for (size_t i = c * kChunk; i < std::min<size_t>(itemCount, (c + 1) * kChunk); ++i)
                forEachBin(uint32_t(i), [&](size_t bin) {
                    pairs[c].push_back({uint32_t(bin), uint32_t(i)});
                    counts[bin].fetch_add(1, std::memory_order_relaxed);
                });
    });
    CompressedBins bins;
    bins.start.resize(binCount + 1);
    bins.start[0] = 0;
    for (size_t b = 0; b < binCount; ++b)
        bins.start[b + 1] = bins.start[b] + counts[b].load(std::memory_order_relaxed);
    for (size_t b = 0; b < binCount; ++b) counts[b].store(bins.start[b], std::memory_order_relaxed);
    bins.items.resize(bins.start.back());
    ParallelFor(chunks, 1, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c)
            for (const auto& [bin, item] : pairs[c])
                bins.items[counts[bin].fetch_add(1, std::memory_order_relaxed)] = item;
    });
    return bins;
}

}  // namespace cloudlib
