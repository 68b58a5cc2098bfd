// Chat's rich text: emoji going out as short codes, and what markup may and may not do.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/platform.h"
#include "engine/rich_text.h"
#include "engine/utf8.h"
#include "support/display.h"
#include "support/home.h"
#include "support/node_search.h"
#include "ui/social/emoji.h"
#include "ui/social/link_element.h"

namespace {

using support::All;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds rich text from chat lines against an off-screen director and checks the resulting nodes,
// rather than any drawn pixels. The fixture loads the emoji table before a test runs, and a static
// helper turns a line into a node tree with tags on or off. Tests then search that tree for labels
// and links, and tap links by calling their handler directly.
class RichTextTest : public support::SampleTest {
protected:
    void SetUp() override {
        m_director = support::OffscreenDirector();
        // A fatal failure here skips the test body, yet TearDown still runs; resetting an empty
        // pointer there does nothing.
        ASSERT_TRUE(m_director);
        Emoji::loadEmoji();
    }

    void TearDown() override {
        // The markup test installs an opener that captures a local vector by reference, so it must
        // be dropped before another test could call it.
        engine::SetUrlOpener({});
        m_director.reset();
    }

    static std::unique_ptr<engine::RichText> Build(std::string_view text, bool tags) {
        auto rich = std::make_unique<engine::RichText>(400);
        Emoji::genRichElement(*rich, DisplayView(text), {.tags = tags});
        return rich;
    }

    std::unique_ptr<engine::Director> m_director;
};

TEST_F(RichTextTest, EmojiGoOutAsShortCodesWithoutTheirVariationSelector) {
    const auto list = Emoji::getEmojList();
    const EmojiItem* wide = nullptr;
    const EmojiItem* narrow = nullptr;
    for (const EmojiItem& item : *list) {
        if (!wide && item.codePoint > 0xFFFF) wide = &item;
        // Staying below 0xFE00 keeps the pick from being a variation selector itself, while the
        // wide one lies beyond the 16-bit range and takes four bytes in UTF-8.
        if (!narrow && item.codePoint > 0x7F && item.codePoint < 0xFE00) narrow = &item;
    }
    ASSERT_TRUE(wide && narrow);
    const auto utf8 = [](char32_t codePoint) { return engine::EncodeUtf8(std::u32string(1, codePoint)); };
    EXPECT_EQ(Emoji::replaceEmojToShortCode(DisplayText("a" + utf8(wide->codePoint) + "b")).str(),
              "a" + wide->shortCode + "b");
    EXPECT_EQ(Emoji::replaceEmojToShortCode(DisplayText(utf8(narrow->codePoint) + utf8(0xFE0F))).str(),
              narrow->shortCode);
    // A short code is never cut in half.
    const std::string line = "ab" + wide->shortCode;
    // The limit falls one byte short of the code's end, so the whole code goes and only the two
    // letters before it remain.
    EXPECT_EQ(Emoji::CutAtShortCode(line, line.size() - 1), "ab");
}

TEST_F(RichTextTest, MarkupIsHonouredOnlyWhereAllowedAndWithinBounds) {
    // From a player, tags stay text.
    auto plain = Build("<color=red>do <link=Bam,https://x.example>", false);
    EXPECT_THAT(All<LinkElementNode>(*plain), IsEmpty());

    auto marked = Build("<font=999>big<font> <font=1e9>same<font> <link=Bam,https://x.example>", true);
    const auto labels = All<engine::Label>(*marked);
    // With no labels the maximum would stay 0 and the size check below would pass without testing
    // anything.
    ASSERT_FALSE(labels.empty());
    float largest = 0;
    for (const engine::Label* label : labels) largest = std::max(largest, label->Style().size);
    EXPECT_LE(largest, 96);
    const auto links = All<LinkElementNode>(*marked);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->Kind(), LinkKind::Web);

    // Only web addresses reach the browser.
    std::vector<std::string> opened;
    engine::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    links[0]->onLinkSelected();
    auto sneaky = Build("<link=Bam,file:///etc/passwd><link=Lo,javascript:alert(1)>", true);
    // Holds whether such links are dropped while building or refused on selection: either way the
    // list keeps its single entry.
    for (LinkElementNode* link : All<LinkElementNode>(*sneaky)) link->onLinkSelected();
    EXPECT_THAT(opened, ElementsAre("https://x.example"));
}

TEST_F(RichTextTest, TextRunsHaveNoOutlineWhileLinksKeepTheirs) {
    constexpr std::string_view kLine = "Đi tìm <color=Red>Trưởng lão<color> <cb=Đến,go> ở <pos=1,800,1600>";
    const auto outlines = [](engine::RichText& rich) {
        std::vector<float> runs, links;
        // Only direct children count as runs; labels nested inside a link are gathered separately
        // below.
        for (const auto& child : rich.Children()) {
            if (const auto* run = dynamic_cast<const engine::Label*>(child.get()))
                runs.push_back(run->Style().outline.width);
        }
        for (LinkElementNode* link : All<LinkElementNode>(rich)) {
            for (engine::Label* label : All<engine::Label>(*link)) links.push_back(label->Style().outline.width);
        }
        return std::pair(runs, links);
    };

    for (const bool noStroke : {false, true}) {
        SCOPED_TRACE(noStroke);
        engine::RichText rich(600);
        Emoji::genRichElement(rich, DisplayView(kLine), {.tags = true, .noStroke = noStroke});
        const auto [runs, links] = outlines(rich);
        // Each() also matches an empty list, so the runs must be shown to exist first.
        ASSERT_FALSE(runs.empty());
        EXPECT_THAT(runs, testing::Each(0.0f));
        // The map-position link keeps its outline whatever the caller asks.
        EXPECT_THAT(links, ElementsAre(noStroke ? 0.0f : 1.0f, 1.0f));
    }
}

}  // namespace
