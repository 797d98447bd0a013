/*
 * Decodes an Ogg Vorbis stream held in memory into one block of interleaved 16-bit samples. Decode
 * hands the decoder a MemoryReader through read, seek and tell callbacks, then pulls blocks until
 * the stream ends. Faults leave as SoundClipError, and the decoder is cleared on the way out.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace plumerin {
namespace {

// The decoder pulls bytes through these callbacks, so a clip never needs a file.
struct MemoryReader {
    std::span<const std::byte> Bytes;
    std::size_t Position = 0;
};

// Follows fread: it returns whole items, not bytes, and 0 at the end of the data.
std::size_t ReadMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    auto& reader = *static_cast<MemoryReader*>(source);
    const std::size_t wanted = size * count;
    // Position never passes the end, because SeekMemory refuses such targets, so this subtraction
    // cannot wrap.
    const std::size_t available = std::min(wanted, reader.Bytes.size() - reader.Position);
    if (available == 0) return 0;
    std::memcpy(destination, reader.Bytes.data() + reader.Position, available);
    reader.Position += available;
    return size == 0 ? 0 : available / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& reader = *static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader.Bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader.Position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target: the decoder seeks there to learn the stream's size. A
    // refused seek leaves the position as it was.
    if (target < 0 || target > size) return -1;
    reader.Position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->Position); }

const char* OpenFault(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis stream";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EBADHEADER:
            return "damaged Vorbis header";
        default:
            return "unreadable Ogg data";
    }
}

// Closes the decoder whatever way decoding ends.
struct VorbisFile {
    OggVorbis_File File{};
    ~VorbisFile() { ov_clear(&File); }
};

// The decoder writes host-order samples, as the output wants them.
constexpr int BigEndian = std::endian::native == std::endian::big ? 1 : 0;

}  // namespace

SoundClip::SoundClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    assert(channels == 1 || channels == 2);
    assert(sampleRate > 0);
}

std::shared_ptr<const SoundClip> SoundClip::Decode(std::span<const std::byte> bytes, std::string name) {
    // Holds `name` by reference, so it must not be called once the name has been moved into the
    // clip.
    auto fail = [&name](const std::string& fault) { return SoundClipError("sound '" + name + "': " + fault); };
    // Declared before the decoder, which keeps a pointer to it and is destroyed first.
    MemoryReader reader{bytes};
    // No close callback, as the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    VorbisFile vorbis;
    if (const int opened = ov_open_callbacks(&reader, &vorbis.File, nullptr, 0, callbacks); opened != 0) {
        // A failed open leaves nothing to clear.
        vorbis.File = OggVorbis_File{};
        throw fail(OpenFault(opened));
    }
    const vorbis_info* info = ov_info(&vorbis.File, -1);
    if (info->channels != 1 && info->channels != 2)
        throw fail(std::to_string(info->channels) + " channels; only mono and stereo play");
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);

    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(&vorbis.File, -1);
    // The total counts frames, so stereo needs twice as many samples. It only sizes the buffer; an
    // unknown total is negative and skips this.
    if (total > 0) samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    char block[8192];
    for (;;) {
        int section = 0;
        // Asks for 2-byte signed samples. The result is a byte count, often less than the block
        // holds.
        const long got = ov_read(&vorbis.File, block, sizeof block, BigEndian, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the pages; the decoder resynchronises on its own
        if (got < 0) throw fail("damaged audio data after " + std::to_string(samples.size() / channels) + " frames");
        // A chained stream may switch format between sections, but a clip has one channel count
        // for all its samples.
        if (ov_info(&vorbis.File, section)->channels != channels) throw fail("channel count changes mid-stream");
        // 4096 bytes are 2048 samples, or 1024 stereo frames.
        const std::size_t count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        const std::size_t start = samples.size();
        samples.resize(start + count);
        std::memcpy(samples.data() + start, block, count * sizeof(std::int16_t));
    }
    if (samples.empty()) throw fail("the stream holds no audio");
    return std::make_shared<const SoundClip>(std::move(name), std::move(samples), channels, rate);
}

}  // namespace plumerin
