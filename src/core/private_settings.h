// How the core reaches the settings file of the current account and character, which the user interface owns.
#pragma once

class KIniFile;

class IPrivateSettings {
public:
    // Null while no account is set. The store may close the file at any time, so it is never kept.
    virtual KIniFile* GetPrivateSettingFile() = 0;

protected:
    ~IPrivateSettings() = default;
};

// Set by the settings store; null without one.
inline IPrivateSettings* g_pPrivateSettings = nullptr;
