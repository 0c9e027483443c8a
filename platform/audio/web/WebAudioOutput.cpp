#include <emscripten/emscripten.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/base/Log.h"

// Sound in the browser: a Web Audio node asks the engine's mixer for its blocks, which it mixes on the
// page's one thread. Browsers start sound suspended until the user acts on the page: the first touch,
// click or key resumes it.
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

// A script processor's block must be a power of two; on the page's busy thread, a short one gaps.
constexpr int kBlockFrames = 2048;

WebAudioOutput* playing = nullptr;  // the output the node mixes from

// Returns the context's sample rate, or 0 where the page has no Web Audio. The engine's mixer runs on
// the page's thread, which a worklet processor asks for blocks ahead of time; where the page has no
// AudioWorklet (it needs a secure address: https or the loopback), a script processor node asks instead.
// clang-format off
EM_JS(int, OpenWebAudio, (int blockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const audio = {context: context, node: null, paused: false, peak: 0};
    Module.upnestAudio = audio;
    // The next frames of the mix into the two channels, the loudest sample so far kept for tests.
    const mixInto = (left, right) => {
        const frames = left.length;
        const pointer = _upnest_audio_mix(frames);
        if (!pointer) { left.fill(0); right.fill(0); return; }
        const samples = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + frames * 2);
        let peak = 0;
        for (let i = 0; i < frames; ++i) {
            left[i] = samples[2 * i];
            right[i] = samples[2 * i + 1];
            peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
        }
        audio.peak = Math.max(audio.peak, peak);
    };
    const useScriptProcessor = () => {
        const node = context.createScriptProcessor(blockFrames, 0, 2);
        node.onaudioprocess = (event) => mixInto(event.outputBuffer.getChannelData(0), event.outputBuffer.getChannelData(1));
        node.connect(context.destination);
        audio.node = node;
    };
    if (context.audioWorklet && window.AudioWorkletNode) {
        // Keeps as many frames queued as the script processor's two blocks, asked for in half blocks.
        const processor = `registerProcessor('upnest-mix', class extends AudioWorkletProcessor {
            constructor() {
                super();
                this.blocks = [];
                this.offset = 0;
                this.pending = 0;
                this.port.onmessage = (event) => { this.blocks.push(event.data); };
            }
            process(inputs, outputs) {
                const [left, right] = outputs[0];
                for (let written = 0; written < left.length && this.blocks.length;) {
                    const [l, r] = this.blocks[0];
                    const n = Math.min(left.length - written, l.length - this.offset);
                    left.set(l.subarray(this.offset, this.offset + n), written);
                    right.set(r.subarray(this.offset, this.offset + n), written);
                    written += n;
                    this.offset += n;
                    this.pending -= n;
                    if (this.offset === l.length) { this.blocks.shift(); this.offset = 0; }
                }
                for (; this.pending < ${2 * blockFrames}; this.pending += ${blockFrames / 2})
                    this.port.postMessage(${blockFrames / 2});
                return true;
            }
        });`;
        const url = URL.createObjectURL(new Blob([processor], {type: 'text/javascript'}));
        context.audioWorklet.addModule(url).then(() => {
            const node = new AudioWorkletNode(context, 'upnest-mix', {numberOfInputs: 0, outputChannelCount: [2]});
            node.port.onmessage = (event) => {
                const block = [new Float32Array(event.data), new Float32Array(event.data)];
                mixInto(block[0], block[1]);
                node.port.postMessage(block, [block[0].buffer, block[1].buffer]);
            };
            node.connect(context.destination);
            audio.node = node;
        }).catch((error) => {
            console.warn('[warn] sound: no audio worklet (' + error + '), a script processor mixes instead');
            useScriptProcessor();
        }).finally(() => URL.revokeObjectURL(url));
    } else {
        useScriptProcessor();
    }
    const resume = () => {
        if (!audio.paused) context.resume();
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
