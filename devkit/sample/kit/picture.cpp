/*
 * Draws one picture in two passes: the ground that its style asks for, then the glyph and caption
 * on top. The first pass returns a Content, which tells the second where to put them and in what
 * colours. Sizes largely follow the shorter side of the box, while the state of the Look shifts
 * colours, rims and positions. Nothing is kept between calls.
 */
#include "sample/kit/picture.h"

#include <algorithm>

#include "sample/kit/backdrop.h"

namespace sample {
namespace {

using namespace palette;

// How the glyph and the caption go on a ground.
struct Content {
    Box box;
    Color color = kIvory;
    Color outline = kClear;
};

class Painter {
public:
    Painter(Canvas& canvas, Box box, const Look& look) : m_Canvas(canvas), m_Box(box), m_Look(look) {}

    // Colours wrapped in Tint give way to Look::color, while the others passed here depend on
    // style and state alone.
    Content DrawGround(Style style) {
        switch (style) {
            case Style::Clear: return {Pressed(m_Box.Inset(Side() * 0.06)), Tint(kIvory), kNight};
            case Style::Flat: return Flat();
            case Style::Paper: return Bordered(Tint(kPaper), kInk);
            case Style::Window: return Window();
            case Style::Panel: return Bordered(Tint(kLacquer.WithAlpha(0.96)), kIvory);
            case Style::Plate: return Well(Tint(kNight.WithAlpha(0.62)), kGold.WithAlpha(0.3), kIvory);
            case Style::Inset: return Well(Tint(IsLit() ? kGold.Lighter(0.45) : kSand), kBronze.WithAlpha(0.55), kInk);
            case Style::DarkInset: return Well(Tint(IsLit() ? kSlate : kNight.WithAlpha(0.9)), Trim(), kIvory);
            case Style::Banner: return Banner();
            case Style::Divider: return Divider();
            case Style::Button: return Button(Tint(kGold.Lighter(0.25)), kBronze.Darker(0.25), kInk, Corner(10));
            case Style::DarkButton: return Button(Tint(kSlate), Trim(), kIvory, Corner(10));
            case Style::RoundButton: return RoundButton();
            case Style::Tab: return Tab();
            case Style::CheckBox: return CheckBox();
            case Style::Radio: return Radio();
            case Style::Slot: return Slot();
            case Style::Frame: return Frame(m_Box, Corner(6));
            case Style::Ring: return Frame(Square(), Side());
            case Style::Disc: return Disc();
            case Style::Glow: return Glow();
            case Style::Bar: return Bar();
            case Style::BarTrack: return Well(Tint(kNight.WithAlpha(0.85)), kBronze, kIvory);
            case Style::Icon: return Icon(m_Box, Corner(8), 0.15);
            case Style::RoundIcon: return Icon(Square(), Side(), 0.2);
            case Style::Backdrop: return Backdrop();
        }
        return {m_Box};
    }

    void DrawContent(Content content) {
        if (m_Look.state == State::Disabled) content.color.alpha *= 0.55;
        const Box box = content.box;
        Box glyph = box;
        Box caption = box;
        if (m_Look.glyph != Glyph::None && !m_Look.caption.empty()) {
            // Side by side: in a box of 100 by 40 the glyph gets a square of 40 and the caption
            // starts at 44, which leaves it 56.
            if (box.width > 2 * box.height) {
                glyph.width = box.height;
                caption = {box.x + box.height * 1.1, box.y, box.width - box.height * 1.1, box.height};
            } else {
                // One above the other: the caption begins 72% down and is 38% high, so it reaches
                // 10% below the content box. Sideways it takes a quarter of the spare width at
                // either end: a DarkButton of 68 by 68 has contents 44.88 wide, hence a margin of
                // 5.78 and a caption 56.44 wide.
                const double margin = (m_Box.width - box.width) * 0.25;
                glyph = {box.x, box.y - box.height * 0.06, box.width, box.height * 0.72};
                caption = {box.x - margin, box.y + box.height * 0.72, box.width + 2 * margin, box.height * 0.38};
            }
        }
        DrawGlyph(m_Canvas, m_Look.glyph, glyph, content.color, content.outline);
        if (m_Look.caption.empty()) return;
        const double size = caption.height * 0.84;
        m_Canvas.Text(m_Look.caption, caption, size).FillOutlined(content.color, content.outline, 0.8 + size / 30);
    }

private:
    double Side() const { return m_Box.ShortSide(); }
    Box Square() const { return Box::Around(m_Box.Center(), Side()); }
    // Keeps small boxes from turning round: Corner(10) is 10 from a short side of 50 upwards, but
    // 6 at 30.
    double Corner(double largest) const { return std::min(largest, Side() * 0.2); }
    bool IsPressed() const { return m_Look.state == State::Pressed; }
    // Pressed counts as lit too, so what is meant for Selected alone must compare the state
    // itself, as CheckBox does.
    bool IsLit() const { return IsPressed() || m_Look.state == State::Selected; }
    Color Trim() const { return IsLit() ? kGold.Lighter(0.3) : kBronze.Lighter(0.1); }
    Box Pressed(Box box) const { return IsPressed() ? box.Inset(box.ShortSide() * 0.04).Moved(0, 1) : box; }

    // A given colour brings its own opacity: an opaque one makes the translucent Plate opaque.
    // Mixed leaves alpha alone, so greying a disabled picture does not change how much shows
    // through.
    Color Tint(Color own) const {
        const Color color = m_Look.color.value_or(own);
        return m_Look.state == State::Disabled ? color.Mixed(kGrey, 0.75) : color;
    }

    // Keeps the lettering of a large ground to the size of a heading.
    Box Middle() const {
        // A Panel of 400 by 240 is inset by 38.4, which leaves a height of 163.2. With a glyph the
        // contents get all of it, without one a centred strip of 40.
        const Box inner = m_Box.Inset(Side() * 0.16);
        if (m_Look.glyph != Glyph::None) return inner;
        const double height = std::min(inner.height, 40.0);
        return {inner.x, m_Box.Center().y - height / 2, inner.width, height};
    }

    // The rim lies wholly inside the box.
    void Rimmed(Box box, double corner, const Paint& fill, const Paint& rim, double width) {
        // Cairo strokes along the middle of a path, so moving the path in by half the width puts
        // the rim's outer edge on the box. The limit of a quarter leaves at least half of a thin
        // box to the fill.
        width = std::min(width, box.ShortSide() / 4);
        m_Canvas.Rectangle(box.Inset(width / 2), corner).FillAndStroke(fill, rim, width);
    }

    Content Flat() {
        m_Canvas.Rectangle(m_Box).Fill(Tint(kBlack.WithAlpha(0.6)));
        return {Middle()};
    }

    Content Well(Color fill, Color rim, Color ink) {
        Rimmed(m_Box, Corner(6), fill, rim, 1);
        return {Middle(), ink};
    }

    Content Bordered(Color fill, Color ink) {
        // The dark rim covers the outer 2 pixels; the gold line, centred 3 pixels in, covers the
        // next 2. Window therefore starts its band at 4.
        Rimmed(m_Box, Corner(10), fill, kNight, 2);
        m_Canvas.Rectangle(m_Box.Inset(3), Corner(10) - 2).Stroke(kGold.Mixed(kBronze, 0.35), 2);
        constexpr double kSmallestOrnamented = 120;
        if (Side() >= kSmallestOrnamented) DrawCorners();
        return {Middle(), ink};
    }

    void DrawCorners() {
        double degrees = 0;
        // The corners must run clockwise from the top left: the axes turn by 90 degrees at each,
        // so that the same path points inwards. The Transform ends with each round, so the turns
        // do not add up.
        for (const Point corner : {m_Box.At(0, 0), m_Box.At(1, 0), m_Box.At(1, 1), m_Box.At(0, 1)}) {
            const Canvas::Transform toCorner(m_Canvas, corner, degrees);
            m_Canvas.Path("M 8.5 24 8.5 13.5 13.5 13.5 13.5 8.5 24 8.5").Stroke(kBronze.Lighter(0.15), 1);
            degrees += 90;
        }
    }

    Content Window() {
        Bordered(Tint(kPaper), kInk);
        // Look::band counts from the top of the box, border included: 56 gives a band 52 high.
        // With 4 or less there is no band, and the contents go on the paper in dark ink.
        const Box band{m_Box.x + 4, m_Box.y + 4, m_Box.width - 8, m_Look.band - 4.0};
        if (band.height <= 0) return {Middle(), kInk};
        m_Canvas.Rectangle(band, Corner(10) - 3).Fill(Paint::Vertical(band, kSlate.Lighter(0.08), kLacquer));
        // Squares off the band's rounded lower corners. The gold line then covers the lowest 2 of
        // these 6 pixels.
        m_Canvas.Rectangle({band.x, band.y + band.height - 6, band.width, 6}).Fill(kLacquer);
        m_Canvas.Rectangle({band.x, band.y + band.height - 2, band.width, 2}).Fill(kGold);
        return {band.Inset(band.height * 0.2)};
    }

    // Fades along the longer side. The gradient starts and ends clear, and the two added stops
    // hold the full colour from 20% to 80%: a strip of 200 is solid between 40 and 160. Cairo
    // sorts stops by offset, so they can follow the ends.
    void FillFading(Box box, Color color) {
        const Color faded = color.WithAlpha(0);
        const bool across = box.width >= box.height;
        const auto along = [&](double part) { return across ? box.At(part, 0) : box.At(0, part); };
        const Paint ends = Paint::Linear(along(0), faded, along(1), faded);
        for (const double stop : {0.2, 0.8}) {
            cairo_pattern_add_color_stop_rgba(ends.Pattern(), stop, color.red, color.green, color.blue, color.alpha);
        }
        m_Canvas.Rectangle(box).Fill(ends);
    }

    Content Banner() {
        FillFading(m_Box, Tint(kLacquer.WithAlpha(0.9)));
        for (const double y : {0.0, m_Box.height - 1}) FillFading({m_Box.x, m_Box.y + y, m_Box.width, 1}, kGold);
        return {Middle(), kGold.Lighter(0.4)};
    }

    Content Divider() {
        // What exceeds 2 pixels is split evenly: a short side of 46 has 44 to spare, so the line
        // starts 22 in. A box thinner than 2 is filled whole.
        const double spare = std::max(0.0, Side() - 2);
        const bool across = m_Box.width >= m_Box.height;
        const Box line = across ? Box{m_Box.x, m_Box.y + spare / 2, m_Box.width, Side() - spare}
                                : Box{m_Box.x + spare / 2, m_Box.y, Side() - spare, m_Box.height};
        FillFading(line, Tint(kBronze));
        return {m_Box};
    }

    // Raised on a darker lip, into which it sinks when pressed.
    Content Button(Color face, Color rim, Color ink, double corner) {
        const double lip = std::min(3.0, Side() / 12);
        // Unpressed, the darker rectangle beneath shows below the face as the lip. Pressed, the
        // face slides down over that place, and the contents follow because their box is measured
        // from the face.
        const Box top{m_Box.x, m_Box.y + (IsPressed() ? lip : 0), m_Box.width, m_Box.height - lip};
        if (!IsPressed()) m_Canvas.Rectangle(m_Box.Inset(0.5), corner).Fill(rim.Darker(0.45));
        if (m_Look.state == State::Selected) face = face.Lighter(0.2);
        const Paint fill = IsPressed() ? Paint::Vertical(top, face.Darker(0.3), face.Darker(0.1))
                                       : Paint::Vertical(top, face.Lighter(0.2), face.Darker(0.1));
        Rimmed(top, corner, fill, rim, 1.5);
        if (!IsPressed()) m_Canvas.Rectangle(top.Inset(2.5), corner - 2).Stroke(kWhite.WithAlpha(0.2), 1);
        return {top.Inset(Side() * 0.17), ink};
    }

    Content RoundButton() {
        const Box disc = Pressed(Square());
        const Color face =
            Tint(kSlate).Darker(IsPressed() ? 0.35 : 0).Lighter(m_Look.state == State::Selected ? 0.2 : 0);
        // Not passed through Tint, which would let Look::color replace the gold, so the disabled
        // grey is chosen here.
        const Color rim = m_Look.state == State::Disabled ? kGrey : kGold.Lighter(IsLit() ? 0.5 : 0);
        // One pixel wider than the rimmed disc on top, which leaves a dark edge around the rim.
        // Side() is more radius than a circle needs; the round styles count on Canvas::Rectangle
        // to limit it.
        m_Canvas.Rectangle(disc, Side()).Fill(kNight.WithAlpha(0.8));
        Rimmed(disc.Inset(1), Side(), Paint::Vertical(disc, face.Lighter(0.1), face.Darker(0.4)),
               Paint::Vertical(disc, rim, rim.Mixed(kBronze, 0.8)), std::clamp(Side() / 26, 1.5, 4.0));
        return {disc.Inset(Side() * 0.23), IsLit() ? kGold.Lighter(0.4) : kIvory};
    }

    Content Tab() {
        const Color face = IsLit() ? kGold.Lighter(0.45) : Tint(kSlate);
        Rimmed(m_Box, Corner(8), Paint::Vertical(m_Box, face.Lighter(0.08), face.Darker(0.12)), kBronze, 1.5);
        return {Middle(), IsLit() ? kInk : kIvory};
    }

    Content CheckBox() {
        const Box square = Square().Inset(Side() * 0.08);
        Rimmed(square, Corner(6), Tint(kLacquer), Trim(), 2);
        // The tick is part of the ground, so a Look::glyph would be drawn over it. A pressed box
        // gets the bright rim but no tick.
        if (m_Look.state == State::Selected) {
            DrawGlyph(m_Canvas, Glyph::Check, square.Inset(Side() * 0.1), kGreen.Lighter(0.45));
        }
        return {Middle()};
    }

    Content Radio() {
        Rimmed(Square().Inset(Side() * 0.08), Side(), Tint(kLacquer), Trim(), 2);
        if (m_Look.state == State::Selected) m_Canvas.Circle(m_Box.Center(), Side() * 0.22).Fill(kGreen.Lighter(0.45));
        return {Middle()};
    }

    Content Slot() {
        const Color fill = Tint(kLacquer);
        Rimmed(m_Box.Inset(1), Corner(6), Paint::Vertical(m_Box, fill.Darker(0.25), fill.Lighter(0.08)), Trim(),
               IsLit() ? 3 : 1.5);
        return {m_Box.Inset(Side() * 0.22), kIvory.WithAlpha(0.25)};
    }

    Content Frame(Box box, double corner) {
        const Color color = Tint(kGold).Lighter(IsLit() ? 0.4 : 0);
        const double width = std::clamp(Side() / 24, 1.5, 3.0);
        // Both strokes follow one path, the dark one 2 wider, so it shows 1 pixel on either side
        // of the colour. The inset of half the width plus 1 puts its outer edge exactly on the
        // box.
        m_Canvas.Rectangle(box.Inset(width / 2 + 1), corner).Stroke(kNight.WithAlpha(0.55), width + 2);
        m_Canvas.Rectangle(box.Inset(width / 2 + 1), corner).Stroke(color, width);
        return {Middle(), color, kNight};
    }

    Content Disc() {
        const Color fill = Tint(kGold);
        Rimmed(Pressed(Square()), Side(), fill, fill.Darker(0.45), 1.5);
        return {Square().Inset(Side() * 0.2), kWhite, fill.Darker(0.55)};
    }

    Content Glow() {
        const Color color = Tint(kYellow.Lighter(0.3));
        const Canvas::Transform toCenter(m_Canvas, m_Box.Center());
        // Stretches the unit circle and its gradient to the box. The contents are drawn later in
        // plain coordinates, so this counts on toCenter taking back the scale as well. Width and
        // height must not be 0, as Cairo rejects a matrix that cannot be inverted.
        cairo_scale(m_Canvas.Context(), m_Box.width / 2, m_Box.height / 2);
        m_Canvas.Circle({}, 1).Fill(Paint::Radial({}, 1, color, color.WithAlpha(0)));
        return {Middle(), kWhite, kNight};
    }

    Content Bar() {
        const Color color = Tint(kGreen);
        m_Canvas.Rectangle(m_Box, Corner(4)).Fill(Paint::Vertical(m_Box, color.Lighter(0.3), color.Darker(0.22)));
        return {Middle(), kWhite, kNight};
    }

    Content Icon(Box box, double corner, double margin) {
        const Color color = Tint(kJade).Darker(IsPressed() ? 0.3 : 0);
        Rimmed(box, corner, Paint::Linear(box.At(0.2, 0), color.Darker(0.05), box.At(0.8, 1), color.Darker(0.6)),
               IsLit() ? Trim() : color.Darker(0.7), 1.5);
        m_Canvas.Rectangle(box.Inset(2), corner - 1).Stroke(color.Lighter(0.6).WithAlpha(0.45), 1);
        // The tile stays in place when pressed and darkens; its contents shrink. Ink and outline
        // derive from the tile's colour and so follow Look::color.
        return {Pressed(box.Inset(Side() * margin)), color.Lighter(0.85), color.Darker(0.72)};
    }

    Content Backdrop() {
        DrawBackdrop(m_Canvas, m_Box, Tint(kWater));
        return {{m_Box.x + m_Box.width * 0.25, m_Box.y + m_Box.height * 0.1, m_Box.width / 2, m_Box.height * 0.2},
                kGold.Lighter(0.35),
                kLacquer};
    }

    Canvas& m_Canvas;
    Box m_Box;
    const Look& m_Look;
};

}  // namespace

void DrawStyle(Canvas& canvas, Box box, Style style, const Look& look) {
    Painter painter(canvas, box, look);
    painter.DrawContent(painter.DrawGround(style));
    // Gets the canvas without the box, so it works in the coordinates of the whole canvas.
    if (look.draw) look.draw(canvas);
}

}  // namespace sample
