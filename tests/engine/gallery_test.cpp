// Every kind of node and widget on one screen, saved for a person to look at.
#include <algorithm>
#include <cmath>

#include "engine/engine_fixture.h"
#include "engine/rich_text.h"
#include "engine/shapes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"

namespace engine {
namespace {

constexpr Color kGold{232, 196, 120};
constexpr Color kSlate{44, 52, 68};
constexpr Color kInk{22, 26, 36};
constexpr Color kTeal{46, 128, 140};
constexpr TextStyle kPlain{.outline = kNoOutline};

// A rounded rectangle with a rim.
TexturePtr Plate(int width, int height, float radius, Color fill, Color rim = kGold) {
    // The corners are rounded by distance, measured at pixel centres. In a 48 by 48 plate of
    // radius 12, the corner pixel has out = (11.5, 11.5), which is 16.3 long, so depth is -4.3 and
    // the pixel is clear. Halfway up the left edge out.x is 11.5 and out.y is negative, so depth
    // is 0.5 and the pixel is opaque. A radius of half the size gives a circle.
    Image image = Image::Filled(width, height, fill);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 out{std::abs(x + 0.5f - width / 2.f) - width / 2.f + radius,
                           std::abs(y + 0.5f - height / 2.f) - height / 2.f + radius};
            const float depth = radius - Vec2(std::max(out.x, 0.f), std::max(out.y, 0.f)).Length();
            // Alpha falls from full to none between depth 0.5 and -0.5, which smooths the curve
            // over about one pixel.
            const auto alpha = static_cast<uint8_t>(std::clamp(depth + 0.5f, 0.f, 1.f) * kOpaque);
            // Depths 0.5 and 1.5 get the rim and 2.5 the fill, so the rim is two pixels wide on a
            // straight edge.
            image.Set(x, y, (depth < 2 ? rim : fill).WithAlpha(alpha));
        }
    }
    return Texture::Create(std::move(image));
}

Placement At(float x, float y) { return {.at = {x, y}, .anchor = kMiddleLeft}; }

class GalleryTest : public EngineTest {
protected:
    // Wide and high enough for two rows of three panels, with a margin of 20 all round.
    GalleryTest() : EngineTest(1280, 720) {}

    Node& AddPanel(int index, DisplayView title) {
        // Integer division picks the row, and index 0 is at the top left. Index 4 gives column 1,
        // row 1 and so the corner (440, 20). Panels of 400 by 330 on steps of 420 and 350 leave
        // gaps of 20.
        const Vec2 corner{20 + index % 3 * 420, 370 - index / 3 * 350};
        auto& panel =
            scene->Add<NineSlice>({.at = corner, .anchor = kBottomLeft}, Plate(48, 48, 12, kSlate), Size(400, 330));
        panel.Add<Label>(At(20, 300), title, TextStyle{.size = 24, .color = kGold});
        // The scene owns the panel; the Add functions below place their children relative to its
        // bottom left corner.
        return panel;
    }
};

void AddLabels(Node& panel) {
    panel.Add<Label>(At(20, 255), DisplayView("ăâđêôơư ẰẨỄỘỢỮ àáảãạ ỳýỷỹỵ"), kPlain);
    panel.Add<Label>(At(20, 215), DisplayView("Viền trắng"),
                     TextStyle{.size = 26, .color = kTeal, .outline = {kWhite, 1.7f}});
    panel.Add<Label>(At(160, 215), DisplayView("Đổ bóng"), TextStyle{.size = 26, .shadow = {{3, -3}}});
    panel.Add<Label>(At(280, 215), DisplayView("Chữ nhỏ mười hai"), TextStyle{.size = 12});
    const std::pair<Align, VerticalAlign> alignments[] = {{Align::Left, VerticalAlign::Top},
                                                          {Align::Center, VerticalAlign::Center},
                                                          {Align::Right, VerticalAlign::Bottom}};
    // The boxes start at 20, 144 and 268, and the last ends at 380, as far from the panel's edge
    // as the first.
    for (int x = 20; const auto& [align, vertical] : alignments) {
        const Size box{112, 160};
        // The layer has the size of the label's text box, so the picture shows where the wrapped
        // lines sit within it.
        panel.Add<ColorLayer>({.at = {x, 20}}, kInk, box)
            .Add<Label>({.anchor = kBottomLeft}, DisplayView("Đường xa mới biết ngựa hay, ở lâu mới biết lòng người"),
                        TextStyle{.size = 16, .box = box, .align = align, .verticalAlign = vertical});
        x += 124;
    }
}

void AddButtons(Node& panel) {
    const ButtonPictures pictures{Plate(112, 44, 10, kTeal), Plate(112, 44, 10, kInk)};
    panel.Add<Button>(At(20, 245), pictures).SetTitle("Đồng ý");
    auto& pressed = panel.Add<Button>(At(144, 245), pictures);
    pressed.SetTitle("Đang nhấn");
    // Shows the pressed look without a touch, which would not last until the screenshot.
    pressed.SetHighlighted(true);
    auto& disabled = panel.Add<Button>(At(268, 245), pictures);
    disabled.SetTitle("Bị khoá", {.color = {170, 170, 170}});
    disabled.SetEnabled(false);

    const CheckBoxPictures check{Plate(30, 30, 6, kInk), Plate(16, 16, 4, kGold)};
    panel.Add<CheckBox>(At(20, 185), check, true);
    panel.Add<TextView>(At(60, 185), DisplayView("Nhạc nền"), kPlain);
    panel.Add<CheckBox>(At(200, 185), check);
    panel.Add<TextView>(At(240, 185), DisplayView("Ẩn người chơi"), kPlain);
    panel.Add<Slider>(At(30, 130),
                      SliderPictures{Plate(340, 12, 6, kInk), Plate(340, 12, 6, kTeal), Plate(28, 28, 14, kWhite)}, 65);

    auto& menu = panel.Add<Menu>();
    // Radius 32 is half of 64, so these are circles, and a label at (32, 32) is in the middle.
    const ButtonPictures round{Plate(64, 64, 32, kTeal), Plate(64, 64, 32, kInk)};
    menu.Add<PictureItem>(At(20, 55), round).Add<Label>({.at = {32, 32}}, DisplayView("Túi"));
    auto& chosen = menu.Add<PictureItem>(At(110, 55), round);
    chosen.Add<Label>({.at = {32, 32}}, DisplayView("Chọn"), TextStyle{.size = 18});
    chosen.SetSelected(true);
    // A 30 by 30 picture drawn at 120 by 60 shows how the view stretches it.
    panel.Add<ImageView>(At(260, 55), Plate(30, 30, 8, kInk)).SetSize({120, 60});
}

void AddEditBoxes(Node& panel) {
    EditBoxOptions options{
        .size = {360, 44}, .background = Plate(30, 30, 8, kInk), .style = kPlain, .placeholder = "Tên đăng nhập"};
    panel.Add<EditBox>(At(20, 245), options);
    auto& typed = panel.Add<EditBox>(At(20, 180), options);
    typed.SetText("Nguyễn Thị Hường");
    // Left in editing, so that the screenshot has a focused box beside the idle ones.
    typed.BeginEditing();
    panel.Add<EditBox>(At(20, 115), options).SetText("Một dòng chữ rất dài, dài hơn hẳn chiều rộng của ô nhập này");
    // Set after the other three boxes are made, so that just the last one is built as a password
    // box.
    options.hidden = true;
    panel.Add<EditBox>(At(20, 50), options).SetText("mật khẩu");
}

void AddList(Node& panel) {
    auto& list = panel.Add<ListView>({.at = {20, 20}}, Size(360, 250));
    list.SetBackground(kInk);
    list.SetItemAlignment(Align::Center);
    // Seven rows of 46 make 322, more than the 250 that fit, so the list has 72 to scroll.
    for (const char* name : {"Bến Sương", "Đồi Thông", "Rừng Trúc", "Suối Ngọc", "Làng Gốm", "Đèo Mây", "Hồ Sen"}) {
        auto& row = list.AddItem<Button>(Plate(30, 30, 8, kSlate, kTeal));
        row.SetSize({340, 46});
        row.SetTitle(DisplayView(name));
    }
    // Lies within that range and cuts the first row about in half, which makes the clipping at the
    // top visible.
    list.SetScrollOffset(24);
}

void AddRichText(Node& panel) {
    auto& text = panel.Add<RichText>({.at = {20, 240}}, 360);
    text.AppendPicture(Plate(24, 24, 12, kTeal));
    text.AppendText(" Hệ thống: ", {.color = {255, 110, 110}});
    text.AppendText("Bạn vừa nhặt được ");
    text.AppendText("Kiếm Gỗ Đào", {.size = 28, .color = kYellow});
    text.AppendText(". Hãy mang nó tới gặp trưởng làng ở ");
    // A whole node flows along with the text, and the rich text takes ownership of it.
    text.AppendNode(std::make_unique<TextView>(DisplayView("Bến Sương, 250, 200"), TextStyle{.color = kGreen}));
    text.AppendText(" trước khi trời tối.\nChúc may mắn!");

    // The sprite is the empty track and has to be added before the bar that covers 72% of it,
    // about 259 of 360. The label at x 200 is centred on both.
    panel.Add<Sprite>(At(20, 40), Plate(360, 24, 10, kInk));
    panel.Add<ProgressBar>(At(20, 40), Plate(360, 24, 10, kTeal)).SetPercent(72);
    panel.Add<Label>({.at = {200, 40}}, DisplayView("Đang tải 72%"), TextStyle{.size = 16});
}

void AddShapes(Node& panel) {
    auto& shapes = panel.Add<ShapeNode>();
    const Vec2 pentagon[] = {{40, 160}, {110, 160}, {130, 220}, {75, 262}, {20, 220}};
    shapes.AddPolygon(pentagon, kTeal, 3, kGold);
    const Vec2 triangle[] = {{150, 165}, {230, 165}, {190, 255}};
    shapes.AddPolygon(triangle, kWhite);

    // The stencil has its own coordinates from 0 to 110. The clip node takes it over and shows its
    // children only inside the diamond; the tilted label is there to be cut by the edge.
    auto diamond = std::make_unique<ShapeNode>();
    const Vec2 corners[] = {{55, 0}, {110, 55}, {55, 110}, {0, 55}};
    diamond->AddPolygon(corners, kWhite);
    auto& clip = panel.Add<ClipNode>({.at = {260, 155}}, std::move(diamond));
    clip.Add<GradientLayer>(kGold, kTeal, Size(110, 110));
    clip.Add<Label>({.at = {55, 55}}, DisplayView("Cắt theo khuôn"), TextStyle{.size = 26}).SetRotation(25);

    // Circles of 90 at steps of 32 overlap, and additive blending sums red, green and blue to
    // white where all three meet. The rim has the fill's colour, since a gold one would spoil the
    // sum.
    for (int i = 0; const Color color : {kRed, kGreen, kBlue}) {
        const TexturePtr light = Plate(90, 90, 45, color, color);
        light->SetBlend(Blend::Additive);
        panel.Add<Sprite>(At(20 + 32 * i++, 75), light);
    }
    // The label never joins a scene, so it is placed and visited by hand, at the middle of the 170
    // by 90 canvas.
    const TexturePtr canvas = RenderToTexture(170, 90, [](Renderer& renderer) {
        renderer.FillRect({0, 0, 170, 90}, kInk);
        Label label("Vẽ vào ảnh");
        label.SetPosition({85, 45});
        label.Visit(renderer);
    });
    panel.Add<Sprite>(At(210, 75), canvas);
}

TEST_F(GalleryTest, ShowsEveryWidgetWithNothingMissing) {
    // Added first, so that it lies behind the panels.
    scene->Add<GradientLayer>(Color{40, 60, 84}, kInk);
    AddLabels(AddPanel(0, "Chữ viết"));
    AddButtons(AddPanel(1, "Nút bấm"));
    AddEditBoxes(AddPanel(2, "Ô nhập"));
    AddList(AddPanel(3, "Danh sách"));
    AddRichText(AddPanel(4, "Văn bản nhiều màu"));
    AddShapes(AddPanel(5, "Hình vẽ"));

    EXPECT_TRUE(director->SaveScreenshot(support::ScreenshotPath("engine-widgets")));
    EXPECT_TRUE(MissingGlyphs().empty());
    // Panel 5 has its corner at (860, 20). The middle light starts at x 52 and is centred at 97,
    // which is 20 + 77; the centres of the other two are 32 away, within their radius of 45, so
    // all three cover this pixel.
    EXPECT_TRUE(Shows(860 + 20 + 77, 20 + 75, kWhite));
}

}  // namespace
}  // namespace engine
