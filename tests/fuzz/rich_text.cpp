// Rich text: the markup, emoji and links of chat lines and script texts, built into rows at a few widths.
//
// The input is one line: its first byte chooses the options, the rest up to a zero byte is the text, and what follows
// the zero byte is the line's item data. The text is taken both as a game text, as chat and scripts send it, and as
// UTF-8, as the player types it.

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/game_text.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/rich_text.h"
#include "fuzz_target.h"
#include "support/display.h"
#include "support/home.h"
#include "ui/misc/script_text.h"
#include "ui/social/emoji.h"

namespace {

constexpr float kWidths[] = {0, 96, 400};
constexpr size_t kLongestLine = 4096;  // bytes; longer texts only take longer

struct Display {
    Display() {
        setenv("SDL_VIDEODRIVER", "offscreen", false);
        setenv("SDL_AUDIODRIVER", "dummy", false);
        setenv("LP_NUM_THREADS", "0", false);
        engine::SetLogSink([](std::string_view) {});  // every missing picture and glyph is logged
        home.MountSamplePacks();
        director = support::OffscreenDirector();
        if (!director) std::abort();
        Emoji::loadEmoji();
    }

    support::TempHome home;
    std::unique_ptr<engine::Director> director;
};

void Build(DisplayView text, const RichTextOptions& options) {
    for (const float width : kWidths) {
        engine::RichText rich(width);
        Emoji::genRichElement(rich, text, options);
        rich.ShownText();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Display display;
    if (size == 0 || size > kLongestLine) return 0;
    const uint8_t flags = data[0];
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);
    const std::string_view text = rest.substr(0, rest.find('\0'));
    const std::string_view itemData = text.size() < rest.size() ? rest.substr(text.size() + 1) : std::string_view();
    const RichTextOptions options{.size = static_cast<float>(8 + (flags >> 2 & 0x1F)),
                                  .tags = (flags & 1) != 0,
                                  .noStroke = (flags & 2) != 0,
                                  .itemData = itemData};

    Build(tcvn2utf8(text), options);
    Build(DisplayView(text), options);
    for (const float width : kWidths) MakeScriptText(WithoutControlUnits(text), width, options.size, engine::kWhite);

    // The typed line on its way out.
    Emoji::breakEmojiAndText(DisplayView(text));
    const DisplayText typed = Emoji::replaceEmojToShortCode(DisplayView(text));
    Emoji::CutAtShortCode(typed.view(), flags);
    Emoji::CutAtShortCode(text, text.size() / 2);
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    // The texts of the sample's class descriptions.
    const std::string classes = ReadSourceFile("devkit/sample/data/ui/五行.ini");
    int count = 0;
    for (size_t at = 0; (at = classes.find("PropText=", at)) != std::string::npos; ++count) {
        at += std::string_view("PropText=").size();
        const std::string line = classes.substr(at, classes.find('\n', at) - at);
        seeds.Write("class-" + std::to_string(count), "\x01" + utf2tcvn(DisplayView(line)));
    }
    // A long task text, which wraps into many rows.
    std::string task;
    for (size_t at = 0; (at = classes.find("PropText=", at)) != std::string::npos;) {
        at += std::string_view("PropText=").size();
        task += classes.substr(at, classes.find('\n', at) - at) + "<enter>";
    }
    seeds.Write("task", "\x01" + utf2tcvn(DisplayText(task + task)));
    // A chat line with every kind of element, and one with the emoji of the catalogue.
    seeds.Write("markup", "\x05" + utf2tcvn("<color=Gold>Vàng<color> <c=255,0,0>đỏ<c> <font=30>to<font> <fn=x>y<fn> "
                                            "<pos=1,20,30> <pos=Làng,1,20,30> <npcpos=Cô Lan,1,40,50> "
                                            "<cb=Nhận,accept> <link=Trang,https://selvar.example/> <enter>xuống"));
    using namespace std::string_literals;
    seeds.Write("picture", "\x01<img=\\spr\\item\\x.spr[1,2,3]> <img=a.png>\0ab,12,3"s);
    support::TempHome home;
    home.MountSamplePacks();
    std::string emoji(1, '\0');
    for (const EmojiItem& item : *Emoji::getEmojList()) {
        emoji += item.shortCode + " ";
        if (emoji.size() > 200) break;
    }
    seeds.Write("emoji", emoji);
    seeds.Write("typed", std::string("\x02") + "xin chào 😀 bạn ơi \xF0\x9F\x91\x8D<link=a,b>");
}
