#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "PictureProbe.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UploadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/art/BackgroundArt.h"
#include "tools/showcase/ShowcaseScene.h"

using namespace engine;

namespace {
class RenderOffscreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        DesktopOptions options;
        options.fixedStep = true;
        options.sound = false;
        std::string error;
        platform = DesktopPlatform::Open(eng, options, &error);
        ASSERT_NE(platform, nullptr) << error;
    }
    void TearDown() override { platform.reset(); }

    // Runs `frames` frames, keeps the picture in the build folder and returns it.
    Bitmap Render(int frames, const std::string& name)
    {
        platform->Run(frames);
        Bitmap frame = platform->Capture();
        std::string error;
        EXPECT_TRUE(PngFile::Save(frame, PictureProbe::PicturesDir() + "/" + name, &error)) << error;
        return frame;
    }
    // One frame with `picture` over the frame's top-left 96 x 64 pixels.
    static Bitmap DrawPicture(GlRenderer& renderer, const std::shared_ptr<const Bitmap>& picture)
    {
        const std::vector<Vertex2D> quad{{{0.f, 0.f, 0.f}, {0.f, 0.f}},   {{96.f, 0.f, 0.f}, {1.f, 0.f}},
                                         {{96.f, 64.f, 0.f}, {1.f, 1.f}}, {{0.f, 0.f, 0.f}, {0.f, 0.f}},
                                         {{96.f, 64.f, 0.f}, {1.f, 1.f}}, {{0.f, 64.f, 0.f}, {0.f, 1.f}}};
        renderer.BeginFrame({Screen::width(), Screen::height()});
        renderer.BeginOverlay();
        renderer.DrawOverlay(quad, glm::vec4(1.f), picture);
        renderer.EndFrame(nullptr);
        return renderer.ReadFrame();
    }
    // How many pixels of two frames of the same size differ.
    static int Differing(const Bitmap& a, const Bitmap& b)
    {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differing += a.At(x, y) == b.At(x, y) ? 0 : 1;
        return differing;
    }
    // Where a world point lands on the screen.
    Vector2 OnScreen(Vector3 world) const
    {
        const Vector3 s = scene.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Engine eng;
    std::unique_ptr<DesktopPlatform> platform;
    ShowcaseScene scene;
};
} // namespace

TEST_F(RenderOffscreen, SceneShowsBackgroundPlateAndFallingFoodWhereTheyAre)
{
    ShowcaseSettings settings;
    settings.followTouch = false;
    settings.fallingPieces = 3;
    scene.Build(settings);
    const Bitmap frame = Render(3, "showcase-offscreen.png");
    ASSERT_EQ(frame.width(), Screen::width());
    ASSERT_EQ(frame.height(), Screen::height());
    PictureProbe probe(frame);
    EXPECT_GT(probe.DistinctColors(), 60) << "a real picture, not a cleared frame";

    // The backdrop: a screen point that only sees the background shows the painted picture there.
    const Bitmap art = BackgroundArt::Paint("SNDW");
    const float depth = 300.f + ShowcaseScene::kCameraDistance;
    for (Vector2 s : {Vector2{30.f, static_cast<float>(Screen::height()) - 230.f}, Vector2{60.f, 300.f}}) {
        const Vector3 w = scene.camera->ScreenToWorldPoint({s.x, s.y, depth});
        // The sprite is 920 units tall centred at y = -60, in the picture's proportions.
        const float height = 920.f, width = height * static_cast<float>(art.width()) / static_cast<float>(art.height());
        const int u = static_cast<int>((w.x / width + 0.5f) * static_cast<float>(art.width()));
        const int v = static_cast<int>((0.5f - (w.y + 60.f) / height) * static_cast<float>(art.height()));
        EXPECT_TRUE(PictureProbe::Near(probe.At(s), art.At(u, v), 24)) << s.x << "," << s.y;
    }

    // The plate, bright and grey, under its stack; none of that colour beside it on the counter.
    const Vector2 plate = OnScreen(scene.plate->transform()->position());
    const Vector2 rim = plate + Vector2{-70.f, 0.f};
    EXPECT_GT(probe.Count(rim, 6, PictureProbe::PlateLike), 20) << "plate rim at " << rim.x << "," << rim.y;
    EXPECT_EQ(probe.Count(plate + Vector2{220.f, 0.f}, 6, PictureProbe::PlateLike), 0);

    // Each falling piece covers the backdrop where it is now.
    for (GameObject* piece : scene.falling) {
        const Vector2 at = OnScreen(piece->transform()->position());
        const Vector3 w = piece->transform()->position();
        ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x < static_cast<float>(Screen::width())) << piece->name();
        const Vector3 behind = scene.camera->ScreenToWorldPoint({at.x, at.y, depth});
        const float height = 920.f, width = height * static_cast<float>(art.width()) / static_cast<float>(art.height());
        const int u = static_cast<int>((behind.x / width + 0.5f) * static_cast<float>(art.width()));
        const int v = static_cast<int>((0.5f - (behind.y + 60.f) / height) * static_cast<float>(art.height()));
        EXPECT_FALSE(PictureProbe::Near(probe.At(at), art.At(u, v), 10))
            << piece->name() << " at " << w.x << "," << w.y;
    }
}

TEST_F(RenderOffscreen, PicturesFollowTheMovingFood)
{
    ShowcaseSettings settings;
    settings.followTouch = false;
    settings.fallingPieces = 1;
    scene.Build(settings);
    const Vector3 start = scene.falling.front()->transform()->position();
    const Bitmap first = Render(1, "falling-1.png");
    const Bitmap later = Render(30, "falling-31.png");
    const Vector3 now = scene.falling.front()->transform()->position();
    ASSERT_LT(now.y, start.y - 50.f);
    // Where the piece was, the later picture shows something else; where it is now, the first showed something else.
    const Vector2 was = OnScreen(start), is = OnScreen(now);
    EXPECT_FALSE(PictureProbe::Near(PictureProbe(first).At(was), PictureProbe(later).At(was), 10));
    EXPECT_FALSE(PictureProbe::Near(PictureProbe(first).At(is), PictureProbe(later).At(is), 10));
}

// A label that changes every frame makes a new picture every frame: the texture of each one
// that is gone must go too, or a run piles up megabytes of them.
TEST_F(RenderOffscreen, APictureThatIsGoneGivesItsTextureBackByTheNextFrame)
{
    GlRenderer& renderer = platform->renderer();
    const std::vector<Vertex2D> quad{
        {{0.f, 0.f, 0.f}, {0.f, 0.f}}, {{64.f, 0.f, 0.f}, {1.f, 0.f}}, {{64.f, 32.f, 0.f}, {1.f, 1.f}}};
    const auto kept = std::make_shared<const Bitmap>(8, 8, Bitmap::Pixel{255, 255, 255, 255});
    for (int frame = 0; frame < 40; ++frame) {
        renderer.BeginFrame({Screen::width(), Screen::height()});
        renderer.BeginOverlay();
        renderer.DrawOverlay(quad, glm::vec4(1.f), kept);
        {
            const auto label = std::make_shared<const Bitmap>(48 + frame, 16, Bitmap::Pixel{255, 0, 0, 255});
            renderer.DrawOverlay(quad, glm::vec4(1.f), label);
        }
        renderer.EndFrame(nullptr);
        ASSERT_LE(renderer.texturesHeld(), 2u) << "frame " << frame;
    }
    // The picture still alive keeps its texture.
    renderer.BeginFrame({Screen::width(), Screen::height()});
    EXPECT_EQ(renderer.texturesHeld(), 1u);
}

// A picture that can be painted again keeps no pixels once it is a texture; a renderer that has
// not got it (another window, a new context) has it painted again and draws the same frame.
TEST_F(RenderOffscreen, APictureLetsItsPixelsGoOnceUploadedAndIsPaintedAgainForAnotherRenderer)
{
    int painted = 0;
    auto paint = [&painted] {
        ++painted;
        return BackgroundArt::Paint("SUSHI", 48, 32);
    };
    auto picture = std::make_shared<Bitmap>(paint());
    picture->SetRepaint(paint);
    const Bitmap first = DrawPicture(platform->renderer(), picture);
    EXPECT_FALSE(picture->painted());
    EXPECT_EQ(painted, 1);
    GlRenderer other;
    std::string error;
    ASSERT_TRUE(other.Init(&error)) << error;
    const Bitmap again = DrawPicture(other, picture);
    EXPECT_EQ(painted, 2);
    EXPECT_FALSE(picture->painted());
    ASSERT_EQ(again.width(), first.width());
    EXPECT_EQ(Differing(again, first), 0);
    const Bitmap::Pixel sun = PictureProbe(first).At({40.f, static_cast<float>(first.height()) - 10.f});
    EXPECT_GT(sun.r, 180);
    EXPECT_LT(sun.g, 120);
}

// The loading screen's idle time puts queued pictures on the GPU: the frame that first draws one
// finds it there (nothing painted again) and shows the very pixels a picture uploaded then would.
TEST_F(RenderOffscreen, AQueuedPictureGoesUpAheadAndDrawsTheSame)
{
    int painted = 0;
    auto paint = [&painted] {
        ++painted;
        return BackgroundArt::Paint("CAKE", 48, 32);
    };
    auto ahead = std::make_shared<Bitmap>(paint());
    ahead->SetRepaint(paint);
    auto gone = std::make_shared<const Bitmap>(4, 4);
    UploadQueue::Clear();
    UploadQueue::Add(gone);
    UploadQueue::Add(ahead);
    gone.reset();
    GlRenderer& gl = platform->renderer();
    const std::size_t held = gl.texturesHeld();
    EXPECT_TRUE(gl.UploadQueued()) << "the gone picture is passed over";
    EXPECT_EQ(gl.texturesHeld(), held + 1);
    EXPECT_FALSE(ahead->painted()) << "on the GPU, its pixels go";
    EXPECT_FALSE(gl.UploadQueued()) << "nothing left";
    const Bitmap shown = DrawPicture(gl, ahead);
    EXPECT_EQ(painted, 1);
    const Bitmap plain = DrawPicture(gl, std::make_shared<const Bitmap>(BackgroundArt::Paint("CAKE", 48, 32)));
    EXPECT_EQ(Differing(shown, plain), 0);
}

// A picture drawn wholly beside the frame (a window waiting to slide in) is not uploaded and keeps its
// pixels packed; once it is on the frame it shows as any picture does.
TEST_F(RenderOffscreen, APictureBesideTheFrameIsNotUploadedUntilItShows)
{
    auto box = std::make_shared<Bitmap>(48, 32, Bitmap::Pixel{200, 40, 40, 255});
    box->Pack();
    GlRenderer& gl = platform->renderer();
    auto draw = [&](float left) {
        gl.BeginFrame({96, 64});
        gl.BeginOverlay();
        const Vertex2D a{{left, 0.f, 0.f}, {0.f, 0.f}}, b{{left + 48.f, 0.f, 0.f}, {1.f, 0.f}};
        const Vertex2D c{{left + 48.f, 32.f, 0.f}, {1.f, 1.f}}, d{{left, 32.f, 0.f}, {0.f, 1.f}};
        gl.DrawOverlay({a, b, c, a, c, d}, glm::vec4(1.f), box);
        gl.EndFrame(nullptr);
        return gl.ReadFrame();
    };
    const std::size_t held = gl.texturesHeld();
    draw(96.f);
    EXPECT_EQ(gl.texturesHeld(), held);
    EXPECT_TRUE(box->packed());
    const Bitmap shown = draw(24.f);
    EXPECT_EQ(gl.texturesHeld(), held + 1);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) red += shown.At(x, y) == Bitmap::Pixel{200, 40, 40, 255} ? 1 : 0;
    EXPECT_EQ(red, 48 * 32);
}

TEST(GameScreenshot, TheGameWritesARealPictureOfItsScene)
{
    const std::string out = PictureProbe::PicturesDir() + "/game-menu.png";
    std::filesystem::remove(out);
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen '") + ZS_GAME + "' --screenshot '" + out +
                                "' --frames 30 --data-dir '" + PictureProbe::PicturesDir() + "/game-data' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string error;
    const auto picture = PngFile::Load(out, &error);
    ASSERT_TRUE(picture.has_value()) << error;
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    EXPECT_GT(PictureProbe(*picture).DistinctColors(), 20);
}

TEST(GameScreenshot, ABotRunShowsThePlateWithItsStackAndFoodFallingOverTheBackdrop)
{
    const std::string out = PictureProbe::PicturesDir() + "/game-run.png";
    std::filesystem::remove(out);
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen '") + ZS_GAME + "' --autoplay --screenshot '" +
                                out + "' --frames 400 --data-dir '" + PictureProbe::PicturesDir() +
                                "/run-data' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string error;
    const auto picture = PngFile::Load(out, &error);
    ASSERT_TRUE(picture.has_value()) << error;
    const PictureProbe probe(*picture);
    EXPECT_GT(probe.DistinctColors(), 40);
    const float h = static_cast<float>(picture->height()), w = static_cast<float>(picture->width());
    // The plate's glaze in the lower part of the picture.
    EXPECT_GE(probe.MeanX(0.f, h * 0.35f, PictureProbe::PlateLike), 0.f) << "no plate in the lower part";
    // The backdrop at the top corners; food (anything else) somewhere in the upper part.
    const auto backdrop = probe.At({2.f, h - 3.f});
    EXPECT_TRUE(PictureProbe::Near(backdrop, probe.At({w - 3.f, h - 3.f}), 30));
    int food = 0;
    for (float y = h * 0.45f; y < h * 0.95f; y += 4.f) {
        for (float x = 0.f; x < w; x += 4.f) food += PictureProbe::Near(probe.At({x, y}), backdrop, 30) ? 0 : 1;
    }
    EXPECT_GT(food, 100) << "nothing falling";
}

// The renderer warms its drawing states over the frames after the first without a pixel
// showing, and leaves the state so that the interface draws as before.
TEST_F(RenderOffscreen, WarmingTheDrawingStatesShowsNothing)
{
    GlRenderer& gl = platform->renderer();
    const Bitmap::Pixel black{0, 0, 0, 255};
    for (int frame = 0; frame < 45; ++frame) {
        gl.BeginFrame({48, 32});
        gl.EndFrame(nullptr);
        const Bitmap picture = gl.ReadFrame();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.At(x, y), black) << frame << ": " << x << "," << y;
    }
    gl.BeginFrame({48, 32});
    gl.BeginOverlay();
    const Vertex2D a{{0.f, 0.f, 0.f}}, b{{48.f, 0.f, 0.f}}, c{{48.f, 32.f, 0.f}}, d{{0.f, 32.f, 0.f}};
    gl.DrawOverlay({a, b, c, a, c, d}, {1.f, 0.f, 0.f, 1.f});
    gl.EndFrame(nullptr);
    EXPECT_EQ(gl.ReadFrame().At(24, 16), (Bitmap::Pixel{255, 0, 0, 255}));
}

// Until the plain-colour program is warmed (the first frames, the loading screen's first among them),
// plain colour is drawn as a white picture: the same pixels, in the world and in the interface,
// opaque and blended over what lies below.
TEST_F(RenderOffscreen, PlainColourDrawsTheSamePixelsBeforeItsProgramIsWarmed)
{
    GlRenderer& gl = platform->renderer();
    auto quad = [](float x0, float x1) {
        const Vertex2D a{{x0, 4.f, 0.f}}, b{{x1, 4.f, 0.f}}, c{{x1, 28.f, 0.f}}, d{{x0, 28.f, 0.f}};
        return std::vector<Vertex2D>{a, b, c, a, c, d};
    };
    auto draw = [&] {
        gl.BeginFrame({48, 32});
        CameraView view;
        view.background = {0.25f, 0.5f, 0.75f, 1.f};
        gl.BeginCamera(view);
        gl.DrawSprite(nullptr, glm::scale(glm::translate(glm::mat4(1.f), {-0.5f, 0.f, 0.f}), {1.f, 2.f, 1.f}),
                      {1.f, 0.4f, 0.6f, 1.f});
        gl.DrawSprite(nullptr, glm::translate(glm::mat4(1.f), {-0.25f, 0.f, -0.1f}), {0.9f, 0.3f, 0.1f, 0.35f});
        gl.EndCamera();
        gl.BeginOverlay();
        gl.DrawOverlay(quad(20.f, 40.f), {0.123f, 1.f, 0.789f, 1.f});
        gl.DrawOverlay(quad(8.f, 30.f), {1.f, 0.5f, 0.25f, 0.3f});
        gl.EndFrame(nullptr);
        return gl.ReadFrame();
    };
    const Bitmap first = draw();
    for (int frame = 0; frame < 45; ++frame) {
        gl.BeginFrame({48, 32});
        gl.EndFrame(nullptr);
    }
    const Bitmap warmed = draw();
    EXPECT_EQ(Differing(first, warmed), 0);
    // Each layer shows: the world, blended world over it, the interface blended over both, the
    // interface's opaque fill with a blend over it, the fill alone, the clear colour.
    const int xs[] = {2, 7, 12, 22, 35, 44};
    for (int i = 1; i < 6; ++i) EXPECT_NE(first.At(xs[i - 1], 16), first.At(xs[i], 16)) << xs[i];
}

// A picture gets its smaller copies the first time it is drawn smaller than its pixels, and is read
// straight where it is not, before and after. Every fourth column of the picture is white: a
// quarter of its size it is an even dark grey from its smaller copies, and black (a sample between
// two black columns) without them.
TEST_F(RenderOffscreen, APictureIsReadFromItsSmallerCopiesOnlyWhereItShowsSmaller)
{
    auto stripes = std::make_shared<Bitmap>(32, 32, Bitmap::Pixel{0, 0, 0, 255});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; x += 4) stripes->Set(x, y, {255, 255, 255, 255});
    GlRenderer& gl = platform->renderer();
    auto draw = [&](float size) {
        gl.BeginFrame({48, 32});
        gl.BeginOverlay();
        const Vertex2D a{{0.f, 0.f, 0.f}, {0.f, 0.f}}, b{{size, 0.f, 0.f}, {1.f, 0.f}};
        const Vertex2D c{{size, size, 0.f}, {1.f, 1.f}}, d{{0.f, size, 0.f}, {0.f, 1.f}};
        gl.DrawOverlay({a, b, c, a, c, d}, glm::vec4(1.f), stripes);
        gl.EndFrame(nullptr);
        return gl.ReadFrame();
    };
    const Bitmap::Pixel white{255, 255, 255, 255}, black{0, 0, 0, 255};
    const struct {
        const char* when;
        float size;
    } steps[] = {{"full size, first", 32.f}, {"a quarter of its size", 8.f}, {"full size again", 32.f}};
    for (const auto& step : steps) {
        const Bitmap frame = draw(step.size);
        if (step.size < 32.f) {
            for (int x = 0; x < 8; ++x) {
                const Bitmap::Pixel p = frame.At(x, 4);
                EXPECT_NEAR(p.r, 64, 8) << step.when << ", column " << x;
                EXPECT_EQ(p.r, frame.At(0, 4).r) << step.when << ", column " << x;
            }
            continue;
        }
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(frame.At(x, 4), x % 4 == 0 ? white : black) << step.when << ", column " << x;
    }
}

// The front camera draws the world again over the main one with only the depth cleared. Where its
// backdrop is opaque and fills the view, the main camera's drawing cannot show and is left out
// (half the draws); a backdrop that lets any of it show keeps it.
TEST_F(RenderOffscreen, ACameraPaintedOverEntirelyIsLeftOut)
{
    auto* main = GameObject::Create("main")->AddComponent<Camera>();
    main->SetBackgroundColor({1.f, 0.f, 0.f, 1.f});
    auto* front = GameObject::Create("front")->AddComponent<Camera>();
    front->SetDepth(1.f);
    front->SetClearFlags(CameraClearFlags::Depth);
    GameObject* backdrop = GameObject::Create("backdrop");
    backdrop->transform()->SetPosition({0.f, 0.f, 300.f});
    auto* sprite = backdrop->AddComponent<SpriteRenderer>();
    const auto wall = std::make_shared<const Bitmap>(8, 8, Bitmap::Pixel{0, 0, 255, 255});
    GlRenderer& gl = platform->renderer();
    const struct {
        const char* what;
        float pixelsPerUnit, alpha;
        bool mainShows;
    } cases[] = {
        {"opaque, over the whole view", 0.01f, 1.f, false},
        {"half transparent", 0.01f, 0.5f, true},
        {"opaque but smaller than the view", 0.1f, 1.f, true},
    };
    for (const auto& c : cases) {
        sprite->SetSprite(Sprite::Create("wall", wall, c.pixelsPerUnit));
        sprite->SetColor({1.f, 1.f, 1.f, c.alpha});
        main->gameObject()->SetActive(false);
        platform->Run(1);
        const Bitmap alone = platform->Capture();
        const int frontCalls = gl.drawCalls();
        main->gameObject()->SetActive(true);
        platform->Run(1);
        const Bitmap both = platform->Capture();
        EXPECT_EQ(gl.drawCalls(), c.mainShows ? 2 * frontCalls : frontCalls) << c.what;
        // The main camera's red shows through (or round) the backdrop exactly when it is drawn.
        const Bitmap::Pixel corner = both.At(0, 0), middle = both.At(both.width() / 2, both.height() / 2);
        EXPECT_EQ(corner.r > 0 || middle.r > 0, c.mainShows) << c.what;
        const auto bytes = static_cast<std::size_t>(both.width()) * static_cast<std::size_t>(both.height()) * 4;
        if (!c.mainShows) {
            EXPECT_TRUE(std::equal(both.data(), both.data() + bytes, alone.data())) << c.what;
        }
    }
}

// With a front camera that sees only its own layer (as the scene's sees only the food models), the
// main camera's opaque backdrop is not the front camera's to cover with: both are drawn.
TEST_F(RenderOffscreen, ACameraHidesTheOneBeforeItOnlyWithWhatItDrawsItself)
{
    constexpr int front = 31;
    auto* main = GameObject::Create("main")->AddComponent<Camera>();
    main->SetBackgroundColor({1.f, 0.f, 0.f, 1.f});
    main->SetCullingMask(~(1 << front));
    auto* over = GameObject::Create("front")->AddComponent<Camera>();
    over->SetDepth(1.f);
    over->SetClearFlags(CameraClearFlags::Depth);
    over->SetCullingMask(1 << front);
    auto picture = [](const char* name, Bitmap::Pixel colour, float pixelsPerUnit, float z, int layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({0.f, 0.f, z});
        go->AddComponent<SpriteRenderer>()->SetSprite(
            Sprite::Create(name, std::make_shared<const Bitmap>(8, 8, colour), pixelsPerUnit));
    };
    picture("backdrop", {0, 0, 255, 255}, 0.01f, 300.f, 0);
    picture("piece", {0, 255, 0, 255}, 0.1f, 100.f, front);
    platform->Run(1);
    const Bitmap frame = platform->Capture();
    EXPECT_EQ(platform->renderer().drawCalls(), 2);
    EXPECT_EQ(frame.At(0, 0), (Bitmap::Pixel{0, 0, 255, 255})) << "the main camera's backdrop";
    EXPECT_EQ(frame.At(frame.width() / 2, frame.height() / 2), (Bitmap::Pixel{0, 255, 0, 255}))
        << "the front camera's piece";
}
