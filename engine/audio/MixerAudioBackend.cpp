/*
 * Plays clips through SDL2_mixer and names each playback by a voice number instead of a channel.
 * Start gets a converted chunk from ChunkFor, plays it on a free channel and records the new voice
 * as that channel's owner; the other controls find the channel again through ChannelOf. Channels
 * are reused, so this check keeps an old voice number from touching a newer sound. Chunks point
 * into bytes held by the cache, so channels are halted before the cache is emptied.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace engine {
namespace {

constexpr int kChannels = 32;
// Converted clips kept before the cache starts over (each pitch of a clip is one entry).
constexpr std::size_t kChunkCacheLimit = 256;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // The subsystem is already running here and no backend object exists yet to shut it down,
        // so this path has to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The mixer may open with other values than those asked for, so clips are converted to what it
    // reports.
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->frequency_ = frequency;
    backend->format_ = format;
    backend->channels_ = channels;
    Mix_AllocateChannels(kChannels);
    backend->owners_.assign(kChannels, 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks_) Mix_FreeChunk(converted->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip, float pitch, float offset) {
    // Rounding decides which requests share an entry: pitches 1.0 and 1.004 both give key 100,
    // while 1.006 gives 101.
    const int pitchKey = static_cast<int>(std::lround(pitch * 100.0f));
    const int offsetKey = static_cast<int>(std::lround(offset * 1000.0f));
    const auto key = std::make_tuple(clip.id(), pitchKey, offsetKey);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;
    if (chunks_.size() >= kChunkCacheLimit) {
        // Playing channels still read from these chunks, so they must stop before the chunks and
        // their bytes go.
        Mix_HaltChannel(-1);
        for (auto& [k, converted] : chunks_) Mix_FreeChunk(converted->chunk);
        chunks_.clear();
    }
    // An offset past the end is cut to the clip's length, which leaves no samples and makes the
    // result null.
    const std::size_t first = std::min(clip.data().size(), static_cast<std::size_t>(offset * clip.frequency()));
    std::vector<Sint16> mono;
    mono.reserve(clip.data().size() - first);
    for (std::size_t i = first; i < clip.data().size(); ++i)
        mono.push_back(static_cast<Sint16>(std::clamp(clip.data()[i], -1.0f, 1.0f) * 32767.0f));
    if (mono.empty()) return nullptr;
    // Pitch as a change of the source rate: the converter resamples it to the device's.
    const int sourceRate = std::max(1000, static_cast<int>(std::lround(clip.frequency() * pitch)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sourceRate, format_, static_cast<Uint8>(channels_), frequency_) < 0)
        return nullptr;
    auto converted = std::make_unique<Converted>();
    const std::size_t inBytes = mono.size() * sizeof(Sint16);
    // SDL converts in place and may need len_mult times the input size while it works; the buffer
    // is cut to the real length before the chunk takes its address.
    converted->bytes.resize(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted->bytes.data(), mono.data(), inBytes);
    cvt.buf = converted->bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    converted->bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    Mix_Chunk* chunk = converted->chunk;
    // Moving the pointer into the map leaves the bytes where they are, so the chunk's address into
    // them stays valid.
    if (chunk) chunks_[key] = std::move(converted);
    return chunk;
}

int MixerAudioBackend::Start(const AudioClip& clip, float volume, float pitch, bool loop, float offset) {
    // Written as a negation so that NaN is refused along with zero and negative pitches. Voice 0
    // means nothing was started.
    if (!(pitch > 0.0f)) return 0;
    // A looping clip restarts from its beginning, so its first round is the only one cut.
    Mix_Chunk* chunk = ChunkFor(clip, pitch, loop ? 0.0f : std::max(offset, 0.0f));
    if (!chunk) return 0;
    // Channel -1 asks for any free one, and the call gives -1 when all are busy; a loop count of
    // -1 repeats without end.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) return 0;
    const int voice = nextVoice_++;
    owners_[static_cast<std::size_t>(channel)] = voice;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    // 0 marks a channel without an owner, so it must not be searched for as a voice.
    if (voice <= 0) return -1;
    // A sound that ends by itself leaves its voice in owners_, hence the Mix_Playing test. A
    // paused channel still counts as playing, which is what lets SetPaused find it again to
    // resume.
    for (std::size_t c = 0; c < owners_.size(); ++c)
        if (owners_[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    return -1;
}

void MixerAudioBackend::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(owners_.begin(), owners_.end(), 0);
}

}  // namespace engine
