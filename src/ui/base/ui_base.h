// The store of the user's own files: the settings that all accounts share, and those of one character.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/private_settings.h"
#include "engine/home.h"

// Whoever keeps sections in the private settings: the main game scene, while there is one.
class IPrivateSettingsUser {
public:
    virtual void LoadPrivateSetting(const KIniFile& file) = 0;
    virtual void SavePrivateSetting(KIniFile& file) = 0;

protected:
    ~IPrivateSettingsUser() = default;
};

// Render thread only. A document is freed when it is closed, so nobody keeps one beyond the handler that asked for it.
class KUiBase final : public IPrivateSettings {
public:
    KUiBase();
    ~KUiBase();

    // Creates the user's folders where they are missing, and offers the private settings to the core.
    void Init();
    // Forgets the account and frees both documents unsaved.
    void Release();

    // The user's settings, and the caches of the social windows: game paths, from the root of disk files.
    static std::string GetUserDataFolder() { return "/" + std::string(engine::home::kSettingsFolder.path); }
    static std::string GetUserTempDataFolder() { return GetUserDataFolder() + "/Temp"; }
    // The sprite file of a portrait.
    static std::string GetCurFacePath(bool male, int face);

    // Each use ends with CloseCommSettingFile, which saves if asked to.
    KIniFile& GetCommSettingFile();
    void CloseCommSettingFile(bool save);

    // Chooses whose private settings are meant. Does nothing when either name is empty.
    void SetUserAccount(std::string_view account, std::string_view characterName);
    // The main game scene sets itself here, and null when it goes.
    void SetPrivateSettingsUser(IPrivateSettingsUser* user);

    KIniFile* GetPrivateSettingFile() override;
    void ClosePrivateSettingFile(bool save);
    // Lets the user read its sections.
    void LoadPrivateSetting();
    // Lets the user write its sections afresh. Does nothing until that user has loaded this character's settings.
    void SavePrivateSetting();

private:
    std::string PrivateFolder() const;

    std::string m_UserAccountId;  // the folder's name; empty while no account is set
    std::unique_ptr<KIniFile> m_pCommSettingFile;
    std::unique_ptr<KIniFile> m_pPrivateSettingFile;
    IPrivateSettingsUser* m_pUser = nullptr;
    bool m_bPrivateLoaded = false;
};

extern KUiBase g_UiBase;
