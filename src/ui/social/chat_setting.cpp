/*
 * Builds a panel with one check box per chat room, each ticked from the current option. A change
 * goes to SetChatSettingOption and to the settings file at once, so closing the window has nothing
 * left to save.
 */
#include "ui/social/chat_setting.h"

#include "base/format.h"
#include "base/ini_file.h"
#include "core/options.h"
#include "ui/base/ui_base.h"
#include "ui/social/chat_lines.h"

namespace {

constexpr int kRoomsPerRow = 3;

}  // namespace

KuiChatSetting::KuiChatSetting() : KuiWindow(TouchPolicy::Panel) {
    auto& background = AddBackground("ui/chat_setting/bg.png", {100, 150}, kBottomLeft);
    AddLabel(background, {.text = "Thiết lập kênh chat", .at = {175, 276}, .look = kTitleText});
    AddButton(background, {.at = {511, 262}, .look = kCloseButton}, [this] { closePopLayer(); });

    const engine::CheckBoxPictures pictures{"ui/common/checkbox_bg.png", "ui/common/checkbox_checked.png"};
    for (int room = 0; room < kChatOptionCount; ++room) {
        // Three cells fill a row before the next one starts lower down: room 4 falls in column 1
        // of row 1, so its cell is (180, -82).
        const Vec2 cell(180 * (room % kRoomsPerRow), -82 * (room / kRoomsPerRow));
        auto& box = background.Add<engine::CheckBox>({.at = cell + Vec2(29, 193), .anchor = kBottomLeft, .tag = room},
                                                     pictures, GetChatSettingOption(room) != 0);
        box.onChange = [room](bool checked) { checkBoxStateEvent(room, checked); };
        AddLabel(background,
                 {.text = kChatRooms[room].title, .at = cell + Vec2(44 + box.Width(), 201), .look = kCaptionText});
    }
}

void KuiChatSetting::checkBoxStateEvent(int room, bool shown) {
    SetChatSettingOption(room, shown);
    // The room number forms the key, so room 4 is kept as ChatRoom_4. Renumbering the rooms would
    // hand saved choices to the wrong ones.
    g_UiBase.GetCommSettingFile().WriteInteger("ChatOptions", Format("ChatRoom_%d", room), shown);
    g_UiBase.CloseCommSettingFile(true);
}
