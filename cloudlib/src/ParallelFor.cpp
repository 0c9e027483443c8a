#include "ParallelFor.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace cloudlib {
namespace {

// The cores this process may run on: fewer than the machine's when it is pinned (a container, taskset).
size_t UsableCores() {
    if constexpr (!kHaveThreads) return 1;
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void ParallelFor(size_t count, size_t chunk, const std::function<void(size_t, size_t)>& body) {
    chunk = std::max<size_t>(chunk, 1);
    const size_t chunks = (count + chunk - 1) / chunk;
    const size_t threads = std::min(UsableCores(), chunks);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t c = next++; c < chunks; c = next++) body(c * chunk, std::min(count, (c + 1) * chunk));
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
}

}  // namespace cloudlib
