/*
 * Decodes WAV by walking its chunks here and Ogg Vorbis through stb_vorbis, both from bytes
 * already in memory. Each decoder checks its input, averages the channels of every frame into one
 * float and passes the result to AudioClip::Create, which clamps it and assigns the id. Failures
 * return null with a message in `error`; on success `error` is left as it was.
 */
#include "engine/audio/AudioDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include <stb_vorbis.h>

namespace engine {
namespace {

constexpr int kMaxChannels = 16;

// Joins the bytes in little-endian order, as WAV stores them, whatever the host's byte order or
// the pointer's alignment.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// One sample of `bits` at `p` as -1..1.
float Sample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        if (bits == 32) {
            float value;
            // Copied rather than cast, because a sample may sit at any address in the byte buffer.
            std::memcpy(&value, p, sizeof value);
            return value;
        }
        double value;
        std::memcpy(&value, p, sizeof value);
        return static_cast<float>(value);
    }
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            std::int32_t value = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign of the 24-bit value by hand: 0xFFFFFF is 16777215, less 16777216
            // gives -1.
            if (value & 0x800000) value -= 0x1000000;
            return static_cast<float>(value) / 8388608.0f;
        }
        default:
            // DecodeWav lets through only 8, 16, 24 and 32 bits for integer samples, so this case
            // is 32.
            return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::string_view bytes, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // The size test comes first, so the comparisons cannot read past a short buffer.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "Not a WAV file";
        return nullptr;
    }
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const unsigned char* samples = nullptr;
    std::size_t sampleBytes = 0;
    // Looks only for the format and data chunks and skips others, in whatever order they come. The
    // loop condition guarantees that the 8-byte chunk header can be read.
    for (std::size_t at = 12; at + 8 <= size;) {
        const unsigned char* chunk = data + at;
        const std::size_t length = U32(chunk + 4);
        const std::size_t available = size - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || length > available) {
                error = "The WAV format block is damaged";
                return nullptr;
            }
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            // 0xFFFE marks the extensible layout, where the real format code opens the sub-format
            // field, 24 bytes into the chunk body. The length test makes sure that field is there.
            if (format == 0xFFFE && length >= 40) format = U16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            // A truncated file keeps what it has.
            sampleBytes = length > available ? available : length;
        }
        if (length > available) break;
        // Chunks are padded to an even size: a length of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + length + (length & 1);
    }
    const bool isFloat = format == 3;
    const bool supported = (format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                           (isFloat && (bits == 32 || bits == 64));
    // Must run before the frame size is worked out: at least one channel and 8 bits keep that
    // divisor above zero. The rate has to fit the int that Create takes.
    if (!supported || channels < 1 || channels > kMaxChannels || rate == 0 ||
        rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        error = "Unsupported WAV format";
        return nullptr;
    }
    if (!samples) {
        error = "The WAV file has no sound data";
        return nullptr;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(bits / 8) * static_cast<std::size_t>(channels);
    // Rounds down, so an incomplete last frame is dropped: 10 bytes of 16-bit stereo make 2 frames
    // of 4 bytes.
    const std::size_t frames = sampleBytes / frameBytes;
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += Sample(samples + f * frameBytes + static_cast<std::size_t>(c * (bits / 8)), bits, isFloat);
        // Dividing by the channel count keeps the mix within the range of its inputs, where a
        // plain sum could clip.
        mono[f] = sum / static_cast<float>(channels);
    }
    return AudioClip::Create(std::move(name), std::move(mono), static_cast<int>(rate));
}

std::shared_ptr<AudioClip> DecodeOgg(std::string name, std::string_view bytes, std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "The Ogg file is too large";
        return nullptr;
    }
    int channels = 0, rate = 0;
    short* output = nullptr;
    // Returns the frames per channel, negative on failure, and allocates `output` with malloc.
    // This function owns that buffer and frees it on the failure path too, where free accepts
    // null.
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &output);
    if (frames < 0 || !output || channels < 1 || rate <= 0) {
        std::free(output);
        error = "Not a readable Ogg Vorbis file";
        return nullptr;
    }
    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += output[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] / 32768.0f;
        mono[f] = sum / static_cast<float>(channels);
    }
    std::free(output);
    return AudioClip::Create(std::move(name), std::move(mono), rate);
}

}  // namespace

// The caller's `type` alone picks the decoder; the bytes are not probed to find another match.
std::shared_ptr<AudioClip> AudioDecoder::Decode(std::string name, std::string_view bytes, AudioType type,
                                                std::string& error) {
    switch (type) {
        case AudioType::WAV:
            return DecodeWav(std::move(name), bytes, error);
        case AudioType::OGGVORBIS:
            return DecodeOgg(std::move(name), bytes, error);
        case AudioType::Unknown:
            break;
    }
    error = "Unsupported audio type";
    return nullptr;
}

}  // namespace engine
