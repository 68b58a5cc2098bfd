// Background music and sound effects. Used from the render thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Files are named as for FullPath, and their format is told by content. The device is opened on first use; where
// there is none, everything is silent and a started track counts as playing.
class Audio {
public:
    static Audio& Instance();

    // Replaces the current track. False, with a log line, when the file cannot be played.
    bool PlayMusic(std::string_view file, bool loop = false);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // A paused track still counts.
    bool IsMusicPlaying() const;
    // The name that the playing track was started with, or empty.
    std::string CurrentMusic() const;

    bool PreloadEffect(std::string_view file);
    bool PlayEffect(std::string_view file, bool loop = false);
    void PauseEffects();
    void ResumeEffects();

    // From 0 to 1.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MusicVolume() const { return m_musicVolume; }
    float EffectsVolume() const { return m_effectsVolume; }

    // Stops everything and frees the device and the loaded sounds. The next use opens it again.
    void End();

    // Told of every effect that starts, so that a test can listen.
    void SetEffectObserver(std::function<void(std::string_view file)> observer);

private:
    class Device;

    Audio();
    ~Audio();
    Device& OpenDevice();
    bool IsAudible() const;

    std::unique_ptr<Device> m_device;
    std::string m_musicName;
    std::string m_failedMusic;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::function<void(std::string_view)> m_effectObserver;
};

}  // namespace engine
