/*
 * Turns WAV bytes into a mono clip and back. The reader loads the whole file, walks its chunks
 * from byte 12, keeps the format chunk's figures and returns at the first data chunk. The writer
 * puts out a fixed 44-byte header and then the samples. Both work byte by byte, low byte first, so
 * neither depends on the machine's byte order.
 */
#include "game/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace game {

namespace {

// The top byte is widened before its shift, as 128 or more shifted by 24 would not fit an int.
std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void put32(std::ofstream& out, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<const char*>(b), 2);
}

}  // namespace

std::optional<eng::AudioClip> readWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "is not a WAV file";
        return std::nullopt;
    }
    int channels = 0, bits = 0;
    eng::AudioClip clip;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = le32(chunk + 4);
        // The loop condition keeps this subtraction from wrapping. A chunk claiming more bytes
        // than are left ends the search.
        if (size > bytes.size() - at - 8) break;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (le16(chunk + 8) != 1) {
                error = "is not plain PCM";
                return std::nullopt;
            }
            channels = le16(chunk + 10);
            clip.sampleRate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk ahead of the format chunk is refused here too, since bits is still 0.
            if (bits != 16 || channels < 1 || channels > 2 || clip.sampleRate <= 0) {
                error = "is not 16-bit mono or stereo PCM";
                return std::nullopt;
            }
            // Bytes short of a full frame are dropped: 10 bytes of stereo give 10 / 4 = 2 frames.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            clip.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<std::int16_t>(le16(chunk + 8 + 2 * (i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c))));
                // The int sum has room for two full-scale samples; division rounds toward zero, so
                // 5 and -8 give -1.
                clip.samples[i] = static_cast<std::int16_t>(sum / channels);
            }
            return clip;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    error = "has no sound data";
    return std::nullopt;
}

bool writeWav(const std::filesystem::path& file, const eng::AudioClip& clip) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header, then the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(clip.sampleRate));
    put32(out, static_cast<std::uint32_t>(clip.sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (std::int16_t s : clip.samples) put16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}

}  // namespace game
