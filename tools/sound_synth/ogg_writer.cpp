/*
 * Turns mono float samples into a complete Ogg Vorbis stream held in a byte vector. EncodeOgg sets
 * up one Encoder, emits the three header packets, then feeds the samples in small runs. After each
 * run Drain pulls out whatever the encoder has finished, from blocks to packets to pages, and
 * Append copies the pages to the output. The steps share the Encoder's state, so their order is
 * fixed: headers, audio, the end mark, a last drain and a flush.
 */
#include "sound_synth/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plumerin::synth {
namespace {

constexpr float Quality = 0.5f;  // about 80 kbit/s for mono: transparent for these sounds
// Samples handed over per write, which is independent of the codec's own block sizes. Inside
// Encoder the same name means the vorbis_block member.
constexpr int Block = 1024;

// The encoder's state, cleared in reverse order of setting up whatever way encoding ends.
struct Encoder {
    vorbis_info Info{};
    vorbis_comment Comment{};
    vorbis_dsp_state Dsp{};
    vorbis_block Block{};
    ogg_stream_state Stream{};

    Encoder(int sampleRate, std::string_view title, std::uint32_t serial) {
        vorbis_info_init(&Info);
        if (vorbis_encode_init_vbr(&Info, 1, sampleRate, Quality) != 0) {
            // A constructor that throws never gets its destructor run, so what has been set up so
            // far is cleared by hand.
            vorbis_info_clear(&Info);
            throw std::runtime_error("the Vorbis encoder refused mono at " + std::to_string(sampleRate) + " Hz");
        }
        vorbis_comment_init(&Comment);
        // The library wants a null-terminated string, which a string_view does not promise, hence
        // the temporary copy.
        vorbis_comment_add_tag(&Comment, "TITLE", std::string(title).c_str());
        vorbis_analysis_init(&Dsp, &Info);
        vorbis_block_init(&Dsp, &Block);
        // Dropping the top bit keeps the serial non-negative as an int: 0x80000005 becomes 5.
        ogg_stream_init(&Stream, static_cast<int>(serial & 0x7fffffff));
    }
    // The library's states point at one another, Dsp to Info and Block to Dsp, and own memory, so
    // a copy would point into the original and free its memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&Stream);
        vorbis_block_clear(&Block);
        vorbis_dsp_clear(&Dsp);
        vorbis_comment_clear(&Comment);
        vorbis_info_clear(&Info);
    }
};

// A page only points into the stream's own buffers, which later calls on the stream reuse, so the
// bytes are copied at once.
void Append(std::vector<std::byte>& out, const ogg_page& page) {
    const auto* header = reinterpret_cast<const std::byte*>(page.header);
    const auto* body = reinterpret_cast<const std::byte*>(page.body);
    out.insert(out.end(), header, header + page.header_len);
    out.insert(out.end(), body, body + page.body_len);
}

// Moves every finished packet into pages, and every finished page into `out`.
void Drain(Encoder& encoder, std::vector<std::byte>& out) {
    // The encoder needs samples beyond a block before it can release it, so a write may yield no
    // block here, or several.
    while (vorbis_analysis_blockout(&encoder.Dsp, &encoder.Block) == 1) {
        // No packet is asked for here, because the bitrate manager takes the block and hands its
        // packets out below.
        vorbis_analysis(&encoder.Block, nullptr);
        vorbis_bitrate_addblock(&encoder.Block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&encoder.Dsp, &packet) == 1) {
            ogg_stream_packetin(&encoder.Stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&encoder.Stream, &page) != 0) Append(out, page);
        }
    }
}

}  // namespace

std::vector<std::byte> EncodeOgg(std::span<const float> samples, int sampleRate, std::string_view title,
                                 std::uint32_t serial) {
    Encoder encoder(sampleRate, title, serial);
    std::vector<std::byte> out;
    ogg_packet identification;
    ogg_packet comment;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&encoder.Dsp, &encoder.Comment, &identification, &comment, &codebooks);
    ogg_stream_packetin(&encoder.Stream, &identification);
    ogg_stream_packetin(&encoder.Stream, &comment);
    ogg_stream_packetin(&encoder.Stream, &codebooks);
    // The headers get pages of their own, so audio starts on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&encoder.Stream, &page) != 0) Append(out, page);

    // 2500 samples go in as 1024, 1024 and 452; the last run is cut short so that the copy stays
    // inside `samples`.
    for (std::size_t done = 0; done < samples.size(); done += Block) {
        const std::size_t count = std::min<std::size_t>(Block, samples.size() - done);
        float** buffer = vorbis_analysis_buffer(&encoder.Dsp, static_cast<int>(count));
        std::memcpy(buffer[0], samples.data() + done, count * sizeof(float));
        vorbis_analysis_wrote(&encoder.Dsp, static_cast<int>(count));
        Drain(encoder, out);
    }
    // A count of zero tells the encoder that the input has ended. It then releases the samples it
    // was holding back and marks the last packet as the end of the stream, so another drain must
    // follow.
    vorbis_analysis_wrote(&encoder.Dsp, 0);
    Drain(encoder, out);
    while (ogg_stream_flush(&encoder.Stream, &page) != 0) Append(out, page);
    return out;
}

}  // namespace plumerin::synth
