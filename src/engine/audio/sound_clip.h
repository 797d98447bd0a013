// Decoded sound: 16-bit PCM read from Ogg Vorbis bytes that the caller has already loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {

// Raised when bytes are not a playable sound; the message names the sound and the fault.
class SoundClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SoundClip {
public:
    // Decodes a whole Ogg Vorbis stream; `name` only labels errors and logs.
    static std::shared_ptr<const SoundClip> Decode(std::span<const std::byte> bytes, std::string name);

    // `samples` are interleaved frames of `channels` (1 or 2) at `sampleRate` frames per second.
    SoundClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    const std::string& Name() const { return _name; }
    std::span<const std::int16_t> Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _sampleRate;
};

}  // namespace plumerin
