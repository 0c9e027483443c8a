/*
 * Passes each line to the installed sink, or to standard error while the sink is empty.
 */
#include "audio/AudioLog.h"

#include <cstdio>
#include <utility>

namespace upnest {
namespace {

// A function-local static is built on first use, so logging works even during the start-up of
// other statics.
AudioLogSink& installedSink() {
    static AudioLogSink sink;
    return sink;
}

void writeToStderr(AudioLogLevel level, std::string_view text) {
    const char* tag = level == AudioLogLevel::Error ? "error" : "info";
    // The length is passed along because a string_view need not end in a zero character.
    std::fprintf(stderr, "[audio] %s: %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

}  // namespace

void setAudioLogSink(AudioLogSink sink) { installedSink() = std::move(sink); }

void logAudio(AudioLogLevel level, std::string_view text) {
    if (installedSink()) {
        installedSink()(level, text);
    } else {
        writeToStderr(level, text);
    }
}

}  // namespace upnest
