// The emoji catalogue as the game data list it: the sections that count, and the code point of each short code.
#include <gmock/gmock.h>

#include <string>

#include "base/game_text.h"
#include "support/display_text_compare.h"
#include "support/home.h"
#include "support/own_process.h"
#include "ui/social/emoji.h"
#include "writers/pack_writer.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class EmojiCatalogue : public support::SampleTest {};

TEST_F(EmojiCatalogue, ListsTheSectionsWithATextInFileOrderAndTheLaterOfOneCodePointWins) {
    // The catalogue is read once a process, and the tests after this one read the sample's.
    if (!support::InOwnProcess()) return;
    const std::string file =
        "[List]\nFace=6\n"
        "[Face1]\nText=:)\nTip=" +
        utf2tcvn("Mỉm cười") +
        "\nSpr=\\spr\\emoji\\01.spr\n"
        "[Face2]\nTip=" +
        utf2tcvn("Không có mã") +
        "\n"
        "[Face3]\nText=(gift)\n"
        "[Face4]\nText=(zz)\n"
        "[Face5]\nText=:-\n"
        "[Face6]\nText=:\\\n";
    home.MountPack(devkit::PackWriter().Add("\\Ui\\表情大全.ini"_gbk, file).Finish());

    const auto list = Emoji::getEmojList();
    EXPECT_THAT(*list, ElementsAre(Field(&EmojiItem::codePoint, 0x1F642), Field(&EmojiItem::codePoint, 0x1F381),
                                   Field(&EmojiItem::codePoint, 0), Field(&EmojiItem::codePoint, 0x1F614),
                                   Field(&EmojiItem::codePoint, 0x1F614)));
    EXPECT_EQ(list->front().tip, "Mỉm cười");
    EXPECT_EQ(list->front().spritePath, "\\spr\\emoji\\01.spr");
    EXPECT_EQ(FindEmoji(*list, 0x1F614)->shortCode, ":\\");
    // Code point 0 stands for no character, so an unknown short code is never found by it.
    EXPECT_EQ(FindEmoji(*list, 0), nullptr);
    // The catalogue is read once.
    EXPECT_EQ(Emoji::getEmojList(), list);
}

}  // namespace
