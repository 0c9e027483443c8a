#pragma once
// Runs work over [0, count) on every core: the range is cut into chunks that the threads take in turn, so
// uneven chunks (rows near the mesh cost more) still keep every core busy. Blocks until all is done.
#include <cstddef>
#include <functional>

namespace cloudlib {

// A build without threads (the browser's, without shared memory) runs every loop on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

// body(begin, end) handles indices [begin, end); it is called from several threads at once.
void ParallelFor(size_t count, size_t chunk, const std::function<void(size_t, size_t)>& body);

}  // namespace cloudlib
