/*
 * Draws the interface pictures from simple shapes and registers each under a name. Register passes
 * on painting functions rather than bitmaps: first the fixed set held by Painters, then a card and
 * a backdrop for each theme that BackgroundArt lists. Shapes are layered back to front at pixel
 * positions fixed for each bitmap size, so changing a size means moving its shapes too.
 */
#include "game/art/InterfacePictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/ImagePainter.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UiPictures.h"
#include "game/art/BackgroundArt.h"

using engine::Bitmap;
using engine::ImagePainter;

namespace {
using P = ImagePainter;
using Paint = engine::UiPictures::Painter;

constexpr std::uint32_t kGold = 0xFFC928, kGoldDark = 0xC98A12, kGreen = 0x4CC159, kRed = 0xE8413A;

// Returns ten corners, 36 degrees apart, that alternate between the outer and inner radius. The
// first angle is -90 degrees, which points up because y grows downwards: centre (64, 68) with
// outer radius 62 starts at (64, 6).
std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner)
{
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5708f + 3.14159265f * static_cast<float>(i) / 5.f;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}

Bitmap Star(std::uint32_t fill, std::uint32_t rim)
{
    Bitmap b(128, 128);
    P p(b);
    // The centre is at 68 and not 64 because a five-pointed star reaches further up than down:
    // this one spans about 6 to 118, which leaves similar margins.
    p.Polygon(StarPoints({64, 68}, 62, 27), P::Hex(rim));
    p.Polygon(StarPoints({64, 68}, 50, 21), P::Hex(fill));
    p.Polygon(StarPoints({58, 60}, 18, 8), P::Hex(0xFFFFFF, 110));
    return b;
}

Bitmap Coin()
{
    Bitmap b(128, 128);
    P p(b);
    p.Disc({64, 64}, 60, P::Hex(kGoldDark));
    // The face is 4 pixels smaller and 4 higher than the dark disc, so both tops meet at y 4 while
    // 8 pixels of dark edge show below, like the coin's thickness.
    p.Disc({64, 60}, 56, P::Hex(kGold));
    p.Ring({64, 60}, 42, 5, P::Hex(kGoldDark, 180));
    p.Box({56, 34}, {72, 86}, P::Hex(kGoldDark, 200), 6);
    return b;
}

void LockBody(P& p, std::uint32_t color)
{
    // The shackle goes first: the body starts at the ring's centre, y 52, and covers its lower
    // half.
    p.Ring({64, 52}, 24, 12, P::Hex(0x8C96A3));
    p.Box({24, 52}, {104, 118}, P::Hex(color), 12);
}

Bitmap Lock(bool ads)
{
    Bitmap b(128, 128);
    P p(b);
    LockBody(p, ads ? 0x7D4CDB : kGold);
    if (ads) {
        p.Polygon({{54, 66}, {54, 104}, {84, 85}}, P::Hex(0xFFFFFF));
    } else {
        p.Disc({64, 85}, 16, P::Hex(kGoldDark));
    }
    return b;
}

Bitmap Badge(const char* word, std::uint32_t color)
{
    Bitmap b(160, 72);
    P p(b);
    p.Box({2, 2}, {158, 70}, P::Hex(color), 20);
    p.Box({8, 6}, {152, 30}, P::Hex(0xFFFFFF, 60), 14);
    engine::TextStyle style{40};
    style.bold = true;
    // Rendering can yield no text; the badge is then returned without its word.
    if (auto text = engine::TextRasterizer::Render(word, style)) {
        // Centres the text on (80, 36), the middle of the badge: a text of 60 by 40 pixels gets
        // its corner at (50, 16).
        p.Stamp(*text,
                {80.f - static_cast<float>(text->width()) * 0.5f, 36.f - static_cast<float>(text->height()) * 0.5f},
                P::Hex(0xFFFFFF));
    }
    return b;
}

Bitmap Toggle(bool on)
{
    Bitmap b(160, 88);
    P p(b);
    p.Box({4, 8}, {156, 80}, P::Hex(on ? kGreen : 0x9EA4AC), 36);
    // Either position leaves 8 pixels between the knob and the near end of the track: 42 - 30 = 12
    // against 4, and 118 + 30 = 148 against 156.
    p.Disc({on ? 118.f : 42.f, 44.f}, 30, P::Hex(0xFFFFFF));
    return b;
}

Bitmap Button(std::uint32_t color, std::uint32_t shade)
{
    Bitmap b(256, 112);
    P p(b);
    // The shade reaches 10 pixels below the face painted over it and shows as the button's lower
    // edge.
    p.Box({4, 10}, {252, 108}, P::Hex(shade), 36);
    p.Box({4, 4}, {252, 98}, P::Hex(color), 36);
    p.Box({20, 10}, {236, 44}, P::Hex(0xFFFFFF, 70), 18);
    return b;
}

Bitmap Finger()
{
    Bitmap b(128, 160);
    P p(b);
    p.Box({48, 6}, {76, 90}, P::Hex(0xF6D2B6), 14); // pointing finger
    p.Box({34, 62}, {104, 150}, P::Hex(0xF6D2B6), 26); // hand
    p.Box({54, 10}, {70, 26}, P::Hex(0xFFFFFF, 160), 6); // nail
    p.Ring({62, 20}, 30, 5, P::Hex(0xFFFFFF, 150)); // the touch
    return b;
}

Bitmap Arrow(bool right)
{
    Bitmap b(128, 128);
    P p(b);
    const float s = right ? 1.f : -1.f;
    // Mirrors about the middle column 64 for the left arrow: 20 stays 20 when pointing right and
    // becomes 108 when pointing left.
    auto x = [s](float v) { return 64.f + s * (v - 64.f); };
    p.Polygon({{x(20), 50}, {x(70), 50}, {x(70), 22}, {x(112), 64}, {x(70), 106}, {x(70), 78}, {x(20), 78}},
              P::Hex(0xFFFFFF));
    return b;
}

Bitmap Video()
{
    Bitmap b(128, 96);
    P p(b);
    p.Box({4, 4}, {124, 92}, P::Hex(kRed), 20);
    p.Polygon({{50, 26}, {50, 70}, {88, 48}}, P::Hex(0xFFFFFF));
    return b;
}

Bitmap Ring()
{
    Bitmap b(128, 128);
    P(b).Ring({64, 64}, 52, 14, P::Hex(0xFFFFFF));
    return b;
}

// Two beamed notes, white, for the loading screen.
Bitmap Notes()
{
    Bitmap b(128, 128);
    P p(b);
    p.Disc({34, 100}, 17, P::Hex(0xFFFFFF));
    p.Disc({94, 88}, 17, P::Hex(0xFFFFFF));
    p.Box({44, 26}, {52, 100}, P::Hex(0xFFFFFF));
    p.Box({104, 14}, {112, 88}, P::Hex(0xFFFFFF));
    // The beam covers y 20 to 40 at the left stem and 6 to 26 at the right, which hides the stem
    // tops at 26 and 14.
    p.Polygon({{44, 20}, {112, 6}, {112, 26}, {44, 40}}, P::Hex(0xFFFFFF));
    return b;
}

// A long rounded bar (the loading screen's track and fill), drawn at the size it is shown.
Bitmap Bar()
{
    Bitmap b(840, 56);
    // A radius of 28 is half the height, so both ends are half circles.
    P(b).Box({0, 0}, {840, 56}, P::Hex(0xFFFFFF), 28);
    return b;
}

Bitmap Card(const std::string& theme)
{
    const Bitmap art = BackgroundArt::Paint(theme, 240, 300);
    Bitmap b(256, 320);
    P p(b);
    p.Box({2, 2}, {254, 318}, P::Hex(0xFFFFFF), 28);
    // The theme's backdrop inside a white frame, with rounded corners.
    Bitmap mask(256, 320);
    P(mask).Box({10, 10}, {246, 310}, P::Hex(0xFFFFFF), 22);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The 240 by 300 art is centred by the offsets 8 and 10. Clamping keeps the read
            // inside the art for the border pixels: x 255 would ask for column 247 and gets 239.
            Bitmap::Pixel a = art.At(std::min(239, std::max(0, x - 8)), std::min(299, std::max(0, y - 10)));
            // Swaps the opaque art's alpha for the mask's. Where the mask is empty the white frame
            // stays, and its soft edge blends art into frame.
            a.a = mask.At(x, y).a;
            b.Blend(x, y, a);
        }
    }
    return b;
}

// The map is built on the first call and then kept. Small lambdas fix the colours, so one drawing
// function can serve several names.
const std::map<std::string, Paint>& Painters()
{
    static const std::map<std::string, Paint> painters{
        {"star", [] { return Star(kGold, kGoldDark); }},
        {"starEmpty", [] { return Star(0xC9CDD3, 0x8A9099); }},
        {"coin", Coin},
        {"lockOpen", [] { return Bitmap(4, 4); }},
        {"lockMoney", [] { return Lock(false); }},
        {"lockAds", [] { return Lock(true); }},
        {"badgeNew", [] { return Badge("NEW", kGreen); }},
        {"badgeHit", [] { return Badge("HIT", kRed); }},
        {"toggleOn", [] { return Toggle(true); }},
        {"toggleOff", [] { return Toggle(false); }},
        {"button", [] { return Button(0xFF9A2E, 0xC8661A); }},
        {"buttonGreen", [] { return Button(kGreen, 0x2E8A3A); }},
        {"buttonGrey", [] { return Button(0xB7BDC6, 0x868C95); }},
        {"finger", Finger},
        {"arrowLeft", [] { return Arrow(false); }},
        {"arrowRight", [] { return Arrow(true); }},
        {"video", Video},
        {"ring", Ring},
        {"notes", Notes},
        {"bar", Bar},
    };
    return painters;
}
} // namespace

void InterfacePictures::Register()
{
    using engine::UiPictures;
    for (const auto& [name, paint] : Painters()) UiPictures::Register(name, paint);
    for (const std::string& theme : BackgroundArt::Themes()) {
        UiPictures::Register("card_" + theme, [theme] { return Card(theme); });
        // One or two backdrops show in a session: each is painted when it first shows.
        UiPictures::RegisterLater(
            "background_" + theme, [theme] { return BackgroundArt::Paint(theme); }, BackgroundArt::kWidth,
            BackgroundArt::kHeight, kBackdropPixelsPerUnit);
    }
}
