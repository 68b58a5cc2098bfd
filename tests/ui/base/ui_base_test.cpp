// The user's own files: what each character keeps, and when it is written.
#include "ui/base/ui_base.h"

#include <gmock/gmock.h>

#include <string>

#include "base/ini_file.h"
#include "support/home.h"

namespace {

// Keeps one value, as the main game scene keeps its sections.
struct Keeper : IPrivateSettingsUser {
    void LoadPrivateSetting(const KIniFile& file) override { loaded = file.GetString("Keeper", "Value"); }
    void SavePrivateSetting(KIniFile& file) override { file.WriteString("Keeper", "Value", value); }

    std::string loaded, value;
};

class UiBaseTest : public support::HomeTest {
protected:
    void SetUp() override { base.Init(); }
    void TearDown() override { base.Release(); }

    void LogIn(std::string_view character) {
        base.SetUserAccount("tester", character);
        base.SetPrivateSettingsUser(&keeper);
    }
    std::string Stored() {
        const KIniFile* file = base.GetPrivateSettingFile();
        std::string value = file ? file->GetString("Keeper", "Value") : "no file";
        base.ClosePrivateSettingFile(false);
        return value;
    }

    KUiBase base;
    Keeper keeper;
};

TEST_F(UiBaseTest, ACharactersSettingsAreWrittenOnlyOnceTheyWereReadForThisLogin) {
    LogIn("Hero");
    keeper.value = "first";
    base.SavePrivateSetting();  // nothing was read yet
    EXPECT_EQ(Stored(), "");
    base.LoadPrivateSetting();
    base.SavePrivateSetting();
    EXPECT_EQ(Stored(), "first");

    // The next login quits before the scene has read them: they stay.
    LogIn("Hero");
    keeper.value = "lost";
    base.SavePrivateSetting();
    EXPECT_EQ(Stored(), "first");
    base.LoadPrivateSetting();
    EXPECT_EQ(keeper.loaded, "first");

    // Another character has settings of its own; an empty name changes nothing.
    LogIn("Other");
    base.LoadPrivateSetting();
    EXPECT_EQ(keeper.loaded, "");
    base.SetUserAccount("tester", "");
    keeper.value = "other";
    base.SavePrivateSetting();
    EXPECT_EQ(Stored(), "other");
    LogIn("Hero");
    EXPECT_EQ(Stored(), "first");

    // A save writes the document afresh.
    base.LoadPrivateSetting();
    KIniFile* file = base.GetPrivateSettingFile();
    file->WriteString("Stale", "Key", "1");
    base.ClosePrivateSettingFile(true);
    keeper.value = "second";
    base.SavePrivateSetting();
    file = base.GetPrivateSettingFile();
    EXPECT_EQ(file->GetString("Stale", "Key"), "");
    EXPECT_EQ(file->GetString("Keeper", "Value"), "second");
    base.ClosePrivateSettingFile(false);

    // Without an account there is no document.
    base.Release();
    EXPECT_EQ(Stored(), "no file");
}

}  // namespace
