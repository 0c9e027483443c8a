#pragma once
// Items (triangles) sorted into bins (rows, cells) in compressed form: the items of bin b are
// items[start[b]] .. items[start[b + 1] - 1], in increasing order.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ParallelFor.h"

namespace cloudlib {

struct CompressedBins {
    std::vector<uint32_t> start, items;
};

// forEachBin(item, visit) calls visit(bin) for every bin the item belongs to. It is called once per item, on
// every core; the (bin, item) pairs wait in per-chunk lists and are then counted and placed in one pass each
// (counters shared between threads cost more than the whole pass).
template <typename ForEachBin>
CompressedBins BuildBins(size_t binCount, uint32_t itemCount, const ForEachBin& forEachBin) {
    constexpr size_t kChunk = 4096;
    const size_t chunks = (size_t(itemCount) + kChunk - 1) / kChunk;
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> pairs(chunks);  // (bin, item)
    ParallelFor(chunks, 1, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c)
            for (size_t i = c * kChunk; i < std::min<size_t>(itemCount, (c + 1) * kChunk); ++i)
                forEachBin(uint32_t(i), [&](size_t bin) {
                    pairs[c].push_back({uint32_t(bin), uint32_t(i)});
                });
    });
    CompressedBins bins;
    bins.start.assign(binCount + 1, 0);
    for (const auto& chunk : pairs)
        for (const auto& [bin, item] : chunk) ++bins.start[bin + 1];
    for (size_t b = 0; b < binCount; ++b) bins.start[b + 1] += bins.start[b];
    std::vector<uint32_t> next(bins.start.begin(), bins.start.end() - 1);
    bins.items.resize(bins.start.back());
    for (const auto& chunk : pairs)
        for (const auto& [bin, item] : chunk) bins.items[next[bin]++] = item;
    return bins;
}

}  // namespace cloudlib
