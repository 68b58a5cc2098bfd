/*
 * Keeps two settings documents that are read from disk on first use and freed on closing, with or
 * without a save. The private one depends on an account, whose name and character give its folder,
 * and on a registered user that reads and writes the sections. Loading must come before saving: a
 * flag records that the present user has read the present character's file, and a change of either
 * clears it.
 */
#include "ui/base/ui_base.h"

#include "base/file_path.h"
#include "base/format.h"
#include "base/game_text.h"
#include "base/ini_file.h"
#include "engine/files.h"

KUiBase g_UiBase;

namespace {

constexpr std::string_view kCommonFileName = "/UiCommon.ini";
constexpr const char* kPrivateFileName = "/UiConfig.ini";

std::string CommonFile() { return KUiBase::GetUserDataFolder() + std::string(kCommonFileName); }

// A failure shows when a file is to be written there.
void CreateDir(std::string_view path) { engine::CreateDirectories(engine::WritablePath() + std::string(path)); }

// A missing file gives an empty document.
std::unique_ptr<KIniFile> OpenDocument(std::string_view path) {
    auto document = std::make_unique<KIniFile>();
    document->Load(path);
    return document;
}

}  // namespace

KUiBase::KUiBase() = default;
KUiBase::~KUiBase() = default;

void KUiBase::Init() {
    for (const std::string& folder :
         {GetUserDataFolder(), GetUserTempDataFolder(), std::string(engine::home::kPacksFolder.path)})
        CreateDir(folder);
    g_pPrivateSettings = this;
}

void KUiBase::Release() {
    CloseCommSettingFile(false);
    ClosePrivateSettingFile(false);
    m_UserAccountId.clear();
    m_bPrivateLoaded = false;
}

std::string KUiBase::GetCurFacePath(bool male, int face) {
    return t_sprintf("\\Spr\\Ui3\\肖像\\%s\\%d.spr"_gbk, male ? "Male" : "Female", face);
}

KIniFile& KUiBase::GetCommSettingFile() {
    if (!m_pCommSettingFile) m_pCommSettingFile = OpenDocument(CommonFile());
    return *m_pCommSettingFile;
}

// Closing without a save drops the changes in memory, and the next use reads the file again. If no
// document is open, nothing is written even when a save is asked for.
void KUiBase::CloseCommSettingFile(bool save) {
    if (m_pCommSettingFile && save) m_pCommSettingFile->Save(CommonFile());
    m_pCommSettingFile.reset();
}

void KUiBase::SetUserAccount(std::string_view account, std::string_view characterName) {
    if (account.empty() || characterName.empty()) return;
    // A document that is still open is the previous character's.
    ClosePrivateSettingFile(false);
    m_bPrivateLoaded = false;
    // The folder's name is made of the account's id and length, an "l", the character name's
    // length and its inverted id, all in hexadecimal: lengths 5 and 12 appear as "5lc" in the
    // middle. The same pair must keep giving the same name, or stored settings are no longer
    // found.
    m_UserAccountId = Format("%x%zxl%zx%x", g_FileName2Id(account), account.size(), characterName.size(),
                             ~g_FileName2Id(characterName));
}

void KUiBase::SetPrivateSettingsUser(IPrivateSettingsUser* user) {
    m_pUser = user;
    m_bPrivateLoaded = false;
}

KIniFile* KUiBase::GetPrivateSettingFile() {
    if (!m_pPrivateSettingFile && !m_UserAccountId.empty()) {
        m_pPrivateSettingFile = OpenDocument(PrivateFolder() + kPrivateFileName);
    }
    // Null while no account is set.
    return m_pPrivateSettingFile.get();
}

void KUiBase::ClosePrivateSettingFile(bool save) {
    if (m_pPrivateSettingFile && save) {
        CreateDir(PrivateFolder());
        m_pPrivateSettingFile->Save(PrivateFolder() + kPrivateFileName);
    }
    m_pPrivateSettingFile.reset();
}

void KUiBase::LoadPrivateSetting() {
    // A save that the user asks for while it is still reading would drop the sections that it has not reached.
    m_bPrivateLoaded = false;
    // A missing file gives an empty document and still counts as loaded, so a new character's
    // settings can be saved later.
    if (const KIniFile* file = GetPrivateSettingFile(); file && m_pUser) {
        m_pUser->LoadPrivateSetting(*file);
        m_bPrivateLoaded = true;
    }
    ClosePrivateSettingFile(false);
}

void KUiBase::SavePrivateSetting() {
    if (!m_bPrivateLoaded) return;
    // Neither the document nor the user is null here, because the flag is set only after a load
    // that had both.
    KIniFile& file = *GetPrivateSettingFile();
    // Sections that the user does not write again are gone from the file.
    file.Clear();
    m_pUser->SavePrivateSetting(file);
    ClosePrivateSettingFile(true);
}

// Worked out from the current id on each call, so a document must be closed before the id changes,
// or a save would land in the other character's folder.
std::string KUiBase::PrivateFolder() const { return GetUserDataFolder() + "/" + m_UserAccountId; }
