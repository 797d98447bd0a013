// The sound output: the default device, a silent stand-in when there is none, or a loopback that tests render.
#pragma once

#include "engine/audio/audio_voice.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace plumerin {

enum class AudioOutput {
    // The system's default output; falls back to Silent when there is none.
    Default,
    // No sound at all, but voices keep their state and clock so the game plays the same.
    Silent,
    // Mixes only when asked, into memory.
    Loopback,
};

namespace detail {
class AlContext;
}

class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    explicit AudioDevice(AudioOutput output = AudioOutput::Default);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    AudioOutput Output() const { return _output; }
    bool IsSilent() const { return _output == AudioOutput::Silent; }
    // A fresh voice; voices keep what they need of the device alive, so they may outlive it.
    std::unique_ptr<AudioVoice> CreateVoice();
    // Loopback only: mixes the next `frames` frames, mono, in [-1, 1].
    std::vector<float> Render(std::size_t frames);

private:
    AudioOutput _output;
    std::shared_ptr<detail::AlContext> _context;
};

}  // namespace plumerin
