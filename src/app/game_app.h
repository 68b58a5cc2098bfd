// The application object: takes the client from launch to the init scene, and does what a host may ask of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/director.h"
#include "engine/message_box.h"

// What only the host knows.
struct AppHost {
    // The app's version code. Without it, or without an answer, the deployment's version counts.
    std::function<std::optional<uint32_t>()> getVersion;
};

// A host sets the engine's directories, creates the director from MakeDirectorOptions and launches this object with it.
// At the end, which may come at any moment, it destroys the director first and this object after it.
class KGameApp : public engine::Application {
public:
    explicit KGameApp(AppHost host = {});
    // Closes the connections, the core, the sound and the packs.
    ~KGameApp() override;
    KGameApp(const KGameApp&) = delete;
    KGameApp& operator=(const KGameApp&) = delete;

    static engine::DirectorOptions MakeDirectorOptions(std::optional<engine::WindowOptions> window = std::nullopt);

    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;
    void OnFrameEnd() override;

    // These belong to the render thread.

    // Starts at the splash scene, if the permission was granted.
    void onPermissionReady(bool granted);
    // The packs are up to date: opens them and shows the init scene, or, when one of the update's is damaged, updates
    // again, once a run.
    void onGameReady();
    // The host's own download dialog has ended.
    void finishDownload(bool succeeded);
    // Drops the textures that are not in use, some of them now and the rest after the following frames.
    void requestFreeMemory();
    void onCaptchaSuccess();

    // Any thread may call these two.
    static std::string getKey();
    static int64_t getTextureMemoryUsage();  // bytes

private:
    uint32_t Version() const;
    // With `dataDamaged`, the update asks the player before it tries again.
    void StartUpdate(bool dataDamaged = false);

    AppHost m_Host;
    bool m_bFreeingTextures = false;
    // What the player was told when damaged packs were fetched again, which happens without asking only once a run.
    std::optional<engine::MessageBox> m_DamagedPacksNews;
};
