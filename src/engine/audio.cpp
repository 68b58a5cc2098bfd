/*
 * Plays one music track and many short effects through SDL_mixer. Audio keeps the names, volumes
 * and observer, while Device owns the mixer and the loaded sounds and is made by the first call
 * that plays or preloads. Since the names live outside the device, the answers about the current
 * track work without sound too. Ending drops the device but keeps the volumes, which are applied
 * again when it is next opened.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Half volume is 64 of the mixer's 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The mixer reads the file as every file is read; null when it does not open.
SDL_RWops* OpenStream(const std::string& path) {
    FileHandle file = OpenForReading(path);
    SDL_RWops* stream = file ? SDL_RWFromFP(file.get(), SDL_TRUE) : nullptr;
    // The stream now closes the file itself. If no stream was made, the handle still owns the file
    // and closes it.
    if (stream) file.release();
    return stream;
}

}  // namespace

// The mixer with what is loaded into it.
class Audio::Device {
public:
    Device() {
        m_hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        m_open = m_hasSubsystem && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (m_open) {
            Mix_AllocateChannels(kEffectChannels);
        } else {
            Log("No sound: %s", SDL_GetError());
        }
    }

    ~Device() {
        // Music and effects must be freed while the mixer is still open, so they go before
        // Mix_CloseAudio and do not wait for the members' own destruction.
        m_music.reset();
        m_effects.clear();
        if (m_open) Mix_CloseAudio();
        Mix_Quit();
        if (m_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return m_open; }

    bool PlayMusic(const std::string& path, bool loop) {
        // Without a device, a file that exists counts as started, so callers go on as if it
        // played.
        if (!m_open) return FileExists(path);
        // From a stream, because by name the mixer would trust the file's ending.
        SDL_RWops* stream = OpenStream(path);
        m_music.reset(stream ? Mix_LoadMUS_RW(stream, SDL_TRUE) : nullptr);
        // Here 1 means one play. Mix_PlayChannel counts repeats instead, so an effect that plays
        // once passes 0.
        return m_music && Mix_PlayMusic(m_music.get(), loop ? kForever : 1) == 0;
    }

    void StopMusic() {
        if (m_open) Mix_HaltMusic();
        m_music.reset();
    }

    // Usable with no samples is a valid state: the file exists, but there is no device to play it.
    struct Effect {
        bool usable = false;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    };

    // A file that failed is remembered too, so that it is tried and logged once.
    const Effect& LoadEffect(std::string_view file) {
        if (file.starts_with(AssetPath())) file.remove_prefix(AssetPath().size());  // one entry under either name
        if (const auto found = m_effects.find(file); found != m_effects.end()) return found->second;
        // The entry is made before loading, which is how a failure gets remembered. Later entries
        // do not move it in the map, so the returned reference holds until the device is freed.
        const auto entry = m_effects.try_emplace(std::string(file)).first;
        Effect& effect = entry->second;
        const std::string path = FullPath(file);
        if (SDL_RWops* stream = m_open ? OpenStream(path) : nullptr) effect.samples.reset(Mix_LoadWAV_RW(stream, 1));
        effect.usable = m_open ? effect.samples != nullptr : FileExists(path);
        if (!effect.usable) Log("Cannot load the sound %s", entry->first.c_str());
        return effect;
    }

private:
    bool m_hasSubsystem = false;
    bool m_open = false;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect, std::less<>> m_effects;
};

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() = default;

// Defined here because unique_ptr needs the complete Device to delete it.
Audio::~Audio() = default;

Audio::Device& Audio::OpenDevice() {
    if (!m_device) {
        m_device = std::make_unique<Device>();
        // Volumes set before the device existed were only stored, so they are applied now.
        // m_device must be set first, since the setters ask IsAudible.
        SetMusicVolume(m_musicVolume);
        SetEffectsVolume(m_effectsVolume);
    }
    return *m_device;
}

bool Audio::IsAudible() const { return m_device && m_device->IsOpen(); }

bool Audio::PlayMusic(std::string_view file, bool loop) {
    std::string name(file);
    // The old track ends even when the new one turns out not to play.
    StopMusic();
    if (name != m_failedMusic && OpenDevice().PlayMusic(FullPath(name), loop)) {
        m_musicName = std::move(name);
        return true;
    }
    // A caller that restarts its track whenever none plays would otherwise try, and log, on every step.
    if (name != m_failedMusic) Log("Cannot play the music %s", name.c_str());
    // Only the latest failure is kept, and asking for that name again fails quietly until another
    // name fails or End clears it.
    m_failedMusic = std::move(name);
    return false;
}

void Audio::StopMusic() {
    if (m_device) m_device->StopMusic();
    m_musicName.clear();
}

void Audio::PauseMusic() {
    if (IsAudible()) Mix_PauseMusic();
}

void Audio::ResumeMusic() {
    if (IsAudible()) Mix_ResumeMusic();
}

// Without a device the name alone decides, so even a track that does not loop counts until it is
// stopped. With one, a track that has run out no longer counts, though its name is still stored.
bool Audio::IsMusicPlaying() const { return !m_musicName.empty() && (!IsAudible() || Mix_PlayingMusic()); }

std::string Audio::CurrentMusic() const { return IsMusicPlaying() ? m_musicName : std::string(); }

bool Audio::PreloadEffect(std::string_view file) { return OpenDevice().LoadEffect(file).usable; }

bool Audio::PlayEffect(std::string_view file, bool loop) {
    const Device::Effect& effect = OpenDevice().LoadEffect(file);
    if (!effect.usable) return false;
    // With every channel busy the effect is dropped; nobody would pick it out.
    if (effect.samples) Mix_PlayChannel(kAllChannels, effect.samples.get(), loop ? kForever : 0);
    // Also told when there is no device or no free channel, with the name as the caller gave it.
    if (m_effectObserver) m_effectObserver(file);
    return true;
}

void Audio::PauseEffects() {
    if (IsAudible()) Mix_Pause(kAllChannels);
}

void Audio::ResumeEffects() {
    if (IsAudible()) Mix_Resume(kAllChannels);
}

void Audio::SetMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (IsAudible()) Mix_VolumeMusic(MixerVolume(m_musicVolume));
}

void Audio::SetEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (IsAudible()) Mix_Volume(kAllChannels, MixerVolume(m_effectsVolume));
}

void Audio::End() {
    m_device.reset();
    m_musicName.clear();
    m_failedMusic.clear();
}

void Audio::SetEffectObserver(std::function<void(std::string_view)> observer) {
    m_effectObserver = std::move(observer);
}

}  // namespace engine
