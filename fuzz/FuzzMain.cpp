// A libFuzzer program for the one target named by UPNEST_FUZZ_TARGET.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {

const FuzzTarget& Target() {
    // Looked up once, at the first input; an unknown name aborts before any input is run.
    static const FuzzTarget* target = FindFuzzTarget(UPNEST_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target '%s'\n", UPNEST_FUZZ_TARGET);
        std::abort();
    }
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        // A broken property becomes an abort, which libFuzzer treats as a crash and so keeps the
        // input.
        Target().run({reinterpret_cast<const char*>(data), size});
    } catch (const FuzzFailure& failure) {
        std::fprintf(stderr, "fuzz target %s: %s\n", UPNEST_FUZZ_TARGET, failure.what());
        std::abort();
    }
    return 0;
}
