#pragma once
// Diagnostics of the sound layer. Lines go to standard error unless the engine installs a sink
// (the platform log does, so sound errors land beside every other line). Main thread only:
// the audio thread never logs.
#include <functional>
#include <string_view>

namespace upnest {

enum class AudioLogLevel { Info, Error };

using AudioLogSink = std::function<void(AudioLogLevel, std::string_view text)>;

// An empty sink restores the default: "[audio] info: ..." / "[audio] error: ..." on stderr.
void setAudioLogSink(AudioLogSink sink);
void logAudio(AudioLogLevel level, std::string_view text);

}  // namespace upnest
