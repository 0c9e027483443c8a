#pragma once
// Items (triangles) sorted into bins (rows, cells) in compressed form: the items of bin b are
// items[start[b]] .. items[start[b + 1] - 1], in increasing order of item number. An item is stored as its
// number or as what the caller makes of it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "ParallelFor.h"
#include "bake/FilledLater.h"

namespace cloudlib {

template <typename Item = uint32_t>
struct CompressedBins {
    FilledLater<uint32_t> start;
    FilledLater<Item> items;
};

// forEachBin(item, visit) calls visit(bin) for every bin the item belongs to. It is called once per item, on
// every core. itemOf(number) makes what is stored for an item, once for each of its bins. The (bin, item)
// pairs wait in per-chunk lists, are sorted into a few hundred ranges of neighbouring bins and then placed
// range by range, each range on one core: placing every pair straight into its bin from one thread cost more
// than making the pairs, as each placement is a cache miss.
template <typename ForEachBin, typename ItemOf = std::identity>
auto BuildBins(size_t binCount, uint32_t itemCount, const ForEachBin& forEachBin, const ItemOf& itemOf = {}) {
    using Item = std::decay_t<decltype(itemOf(uint32_t(0)))>;
    struct Pair {
        uint32_t bin, item;
    };
    constexpr size_t kChunk = 4096, kRanges = 256;
    const size_t chunks = (size_t(itemCount) + kChunk - 1) / kChunk;
    int rangeShift = 0;  // ranges of 2^rangeShift bins: a shift, as a division per pair costs more
    while ((size_t(1) << rangeShift) * kRanges < binCount) ++rangeShift;
    const size_t binsPerRange = size_t(1) << rangeShift;
    const size_t ranges = std::max<size_t>(1, (binCount + binsPerRange - 1) >> rangeShift);
    std::vector<std::vector<Pair>> pairs(chunks);
    std::vector<uint32_t> place(chunks * ranges, 0);  // per chunk and range: the count, then where it goes
    ParallelFor(chunks, 1, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c) {
            pairs[c].reserve(4 * kChunk);  // room for four bins an item: most chunks allocate once
            for (size_t i = c * kChunk; i < std::min<size_t>(itemCount, (c + 1) * kChunk); ++i)
                forEachBin(uint32_t(i), [&](size_t bin) {
                    pairs[c].push_back({uint32_t(bin), uint32_t(i)});
                });
            for (const Pair& p : pairs[c]) ++place[c * ranges + (p.bin >> rangeShift)];
        }
    });
    // Range by range, chunk by chunk: items stay in increasing order within every range.
    std::vector<uint32_t> rangeStart(ranges + 1, 0);
    for (size_t r = 0; r < ranges; ++r)
        for (size_t c = 0; c < chunks; ++c) {
            const uint32_t count = place[c * ranges + r];
            place[c * ranges + r] = rangeStart[r + 1];
            rangeStart[r + 1] += count;
        }
    for (size_t r = 0; r < ranges; ++r) rangeStart[r + 1] += rangeStart[r];
    FilledLater<Pair> byRange(rangeStart.back());
    ParallelFor(chunks, 1, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c) {
            for (const Pair& p : pairs[c]) {
                const size_t r = p.bin >> rangeShift;
                byRange[rangeStart[r] + place[c * ranges + r]++] = p;
            }
            std::vector<Pair>().swap(pairs[c]);
        }
    });
    CompressedBins<Item> bins;
    bins.start.resize(binCount + 1);
    bins.items.resize(byRange.size());
    bins.start[binCount] = uint32_t(byRange.size());
    ParallelFor(ranges, 1, [&](size_t begin, size_t end) {
        std::vector<uint32_t> next;
        for (size_t r = begin; r < end; ++r) {
            const size_t firstBin = r * binsPerRange, lastBin = std::min(binCount, firstBin + binsPerRange);
            next.assign(lastBin - firstBin, 0);
            for (uint32_t i = rangeStart[r]; i < rangeStart[r + 1]; ++i) ++next[byRange[i].bin - firstBin];
            uint32_t at = rangeStart[r];
            for (size_t b = firstBin; b < lastBin; ++b) {
                bins.start[b] = at;
                at += std::exchange(next[b - firstBin], at);
            }
            for (uint32_t i = rangeStart[r]; i < rangeStart[r + 1]; ++i)
                bins.items[next[byRange[i].bin - firstBin]++] = itemOf(byRange[i].item);
        }
    });
    return bins;
}

}  // namespace cloudlib
