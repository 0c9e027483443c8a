#include <emscripten/emscripten.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/base/Log.h"

// Sound in the browser: a Web Audio processing node asks the engine's mixer for each block, on the page's
// one thread. Browsers start sound suspended until the user acts on the page: the first touch, click or
// key resumes it.
namespace engine {
namespace {

class WebAudioOutput final : public AudioOutput {
public:
    explicit WebAudioOutput(int sampleRate);
    ~WebAudioOutput() override;

    VoiceId Play(const AudioClip& clip, PlayOptions options) override { return mixer_.Play(clip, options); }
    void Stop(VoiceId voice) override { mixer_.Stop(voice); }
    bool IsPlaying(VoiceId voice) override { return mixer_.IsPlaying(voice); }
    void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }
    float masterVolume() const override { return mixer_.masterVolume(); }
    void Pause() override;
    void Resume() override;
    bool isPaused() const override { return paused_; }
    void Advance(double) override {}  // the browser's sound clock moves the voices

    // Interleaved stereo frames for the node's next block.
    float* Mix(int frames) {
        block_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        mixer_.Mix(block_);
        return block_.data();
    }

private:
    Mixer mixer_;
    std::vector<float> block_;
    bool paused_ = false;
};

// A processing node's block must be a power of two; on the page's busy thread, a short one gaps.
constexpr int kBlockFrames = 2048;

WebAudioOutput* playing = nullptr;  // the output the node mixes from

// Returns the context's sample rate, or 0 where the page has no Web Audio.
// clang-format off
EM_JS(int, OpenWebAudio, (int blockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const node = context.createScriptProcessor(blockFrames, 0, 2);
    node.onaudioprocess = (event) => {
        const out = event.outputBuffer;
        const frames = out.length;
        const left = out.getChannelData(0);
        const right = out.getChannelData(1);
        const pointer = _upnest_audio_mix(frames);
        if (!pointer) { left.fill(0); right.fill(0); return; }
        const samples = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + frames * 2);
        let peak = 0;
        for (let i = 0; i < frames; ++i) {
            left[i] = samples[2 * i];
            right[i] = samples[2 * i + 1];
            peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
        }
        Module.upnestAudio.peak = Math.max(Module.upnestAudio.peak, peak);  // the loudest sample so far
    };
    node.connect(context.destination);
    Module.upnestAudio = {context: context, node: node, paused: false, peak: 0};
    const resume = () => {
        if (!Module.upnestAudio.paused) context.resume();
    };
    for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, resume, {capture: true});
    return context.sampleRate;
});
// clang-format on

// clang-format off
EM_JS(void, SetWebAudioPaused, (int paused), {
    const audio = Module.upnestAudio;
    if (!audio) return;
    audio.paused = !!paused;
    if (paused) audio.context.suspend(); else audio.context.resume();
});
// clang-format on

WebAudioOutput::WebAudioOutput(int sampleRate) : mixer_(sampleRate) { playing = this; }

WebAudioOutput::~WebAudioOutput() {
    if (playing == this) playing = nullptr;
}

void WebAudioOutput::Pause() {
    SetWebAudioPaused(1);
    paused_ = true;
}

void WebAudioOutput::Resume() {
    SetWebAudioPaused(0);
    paused_ = false;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE float* upnest_audio_mix(int frames) {
    return playing ? playing->Mix(frames) : nullptr;
}

std::unique_ptr<AudioOutput> OpenAudioOutput(const AudioDeviceSettings&) {
    const int rate = OpenWebAudio(kBlockFrames);
    if (rate <= 0) {
        LogError("no Web Audio in this browser; sound is off");
        return std::make_unique<NullAudioOutput>();
    }
    auto output = std::make_unique<WebAudioOutput>(rate);
    LogInfo("sound: Web Audio, " + std::to_string(rate) + " Hz");
    return output;
}

}  // namespace engine
