/*
 * Runs RenderSystem headless over small scenes and checks the order and mirroring of quads, which
 * sizes of a picture the renderer holds as textures, and the pixels of a saved screenshot. The
 * first tests read the list filled by CollectWorld; the texture tests advance frames and then ask
 * the window's renderer. Rasterising goes on beside the frames, so those tests poll until the
 * sprites or the scene are ready, with an upper limit on the tries. Scenes come from the demo test
 * data or are written into the build folder, where the screenshots go as well.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

EngineOptions Headless() {
    EngineOptions o;
    o.headless = true;
    return o;
}

// Adds one quad on the Foreground layer, as particle effects do.
class Sparks : public EngineSystem, public WorldDrawSource {
public:
    // The test does not pass this system to RenderSystem: being added to the world is enough for
    // CollectWorld to ask it for quads.
    void SubmitWorldQuads(WorldDrawList& list) override {
        list.AddRect({0, 0}, {1, 1}, 0, kWhite, "Foreground", 0);
    }
};

TEST(RenderSystemTest, SortsByLayerThenOrderThenSceneOrder) {
    test::TestWorld tw(TW_TEST_DATA_DIR "/demo");
    auto& render = tw.world.AddSystem<RenderSystem>(tw.world, Headless());
    tw.world.AddSystem<Sparks>();
    tw.Build(R"([
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "art/arrow.svg", "sortingLayer": "Foreground"}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "art/arrow.svg", "order": 5}]},
        {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "art/arrow.svg", "sortingLayer": "Background",
                                      "order": 9}]},
        {"name": "D", "components": [{"type": "SpriteRenderer", "sprite": "art/arrow.svg", "order": 5}]},
        {"name": "Off", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "art/arrow.svg"}]}])");
    WorldDrawList list;
    render.CollectWorld(list);
    std::vector<std::pair<int, int>> seen;
    for (const WorldQuad& q : list.quads()) {
        seen.emplace_back(q.layer, q.order);
    }
    // Layer comes before order: C has the highest order, 9, but is drawn first because its layer
    // is the lowest. B and D give no layer and land in 1, A and the submitted quad share 2, and
    // the inactive object adds nothing.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 9}, {1, 5}, {1, 5}, {2, 0}, {2, 0}}));
    EXPECT_LT(list.quads()[1].sceneOrder, list.quads()[2].sceneOrder) << "B before D";
    EXPECT_EQ(list.quads()[4].sprite, nullptr) << "the submitted quad draws after the layer's sprites";
}

TEST(RenderSystemTest, MirroredParentMirrorsItsRotatedChild) {
    test::TestWorld tw(TW_TEST_DATA_DIR "/demo");
    auto& render = tw.world.AddSystem<RenderSystem>(tw.world, Headless());
    tw.Build(
        R"([{"name": "P", "scale": [-1, 1], "children": [{"name": "C", "position": [1, 0, 0], "rotation": 30,
                  "components": [{"type": "SpriteRenderer", "sprite": "art/arrow.svg"}]}]}])");
    WorldDrawList list;
    render.CollectWorld(list);
    ASSERT_EQ(list.quads().size(), 1u);
    const WorldQuad& q = list.quads()[0];
    // The parent's scale of -1 takes the child from x = 1 to x = -1.
    EXPECT_NEAR(q.position.x, -1.0f, 1e-4f);
    // Mirrored in x with the child's turn reversed (clockwise on screen), not as a half turn plus a
    // vertical flip: a plain flip draws faster than a rotation.
    EXPECT_NEAR(q.rotation, -30.0f, 1e-3f);
    EXPECT_LT(q.size.x, 0.0f) << "mirrored";
    EXPECT_NEAR(q.size.x, -2.0f, 1e-4f);
    EXPECT_GT(q.size.y, 0.0f);
}

TEST(RenderSystemTest, MissingPictureNamesTheFile) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    try {
        Sprite::LoadAsset(res, "art/nothing.svg");
        // Reached if the load did not throw, which is a failure too.
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("art/nothing.svg"), std::string::npos) << e.what();
    }
}

// Returns the colour as 0xRRGGBB with alpha masked off. The surface is first converted to a known
// 32-bit layout, so the file's own pixel format does not matter; the copy is freed here and the
// caller keeps its surface. The point must lie inside the picture.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch is in bytes and can include padding, so the row length in pixels is taken from it
    // and not from the width.
    Uint32 p = static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
    SDL_FreeSurface(argb);
    return p & 0xFFFFFF;
}

// The texture bytes a screenshot makes of one picture scaled by `scale`, with the camera's half
// height `halfHeight`.
size_t TextureBytesOf(float scale, float halfHeight) {
    // A new world for each call, so the bytes counted belong to this one picture at this one zoom.
    test::TestWorld tw(TW_TEST_DATA_DIR "/demo");
    auto& render = tw.world.AddSystem<RenderSystem>(tw.world, Headless());
    tw.Build(R"([{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                  "components": [{"type": "Camera", "halfHeight": )" +
             std::to_string(halfHeight) + R"(}]},
                 {"name": "Picture", "scale": [)" +
             std::to_string(scale) + ", " + std::to_string(scale) + R"(],
                  "components": [{"type": "SpriteRenderer", "sprite": "art/tree.svg"}]}])");
    std::string error;
    EXPECT_TRUE(render.SaveScreenshot(std::string(TW_BINARY_DIR) + "/zoom_check.png", &error)) << error;
    return render.window().renderer().SpriteTextureBytes();
}

TEST(RenderSystemTest, ZoomedInCamera_MagnifiesBackdropsFromTheirUsualPicture_AndRasterisesTheRestAtTheZoom) {
    // The tree is about 2 x 3 units: at 8 times it is larger than the view, a backdrop.
    EXPECT_EQ(TextureBytesOf(8.0f, 2.5f), TextureBytesOf(8.0f, 5.0f)) << "a backdrop";
    // Half the half height doubles the zoom, which means about four times the pixels; asking for
    // more than three leaves room for rounding in the texture sizes.
    EXPECT_GT(TextureBytesOf(1.0f, 2.5f), 3 * TextureBytesOf(1.0f, 5.0f)) << "a figure in a close-up";
}

TEST(RenderSystemTest,
     ZoomInProgress_DrawsFromThePictureItHadAndRasterisesOnceTheCameraHoldsStill_AZoomOutAtItsEnd) {
    test::TestWorld tw(TW_TEST_DATA_DIR "/demo");
    EngineOptions options = Headless();
    options.renderEveryFrame = true;
    auto& render = tw.world.AddSystem<RenderSystem>(tw.world, options);
    std::vector<GameObject*> made =
        tw.Build(R"([{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                      "components": [{"type": "Camera", "halfHeight": 5}]},
                     {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "art/tree.svg"}]}])");
    Camera* camera = made[0]->GetComponent<Camera>();
    auto tree = tw.world.resources().Load<Sprite>("art/tree.svg");
    const Renderer2D& r = render.window().renderer();
    // Runs frames until nothing is being rasterised, a texture exists and at least 30 frames have
    // passed, giving up after 200 tries. The delay gives the work beside the frames real time to
    // finish. The further frames let the camera count as holding still and let unused textures go.
    auto settle = [&] {
        for (int i = 0;
             i < 200 && (tree->Preparing() || r.TextureCount() == 0 || tw.world.time().frameCount < 30);
             ++i) {
            tw.Frames(1);
            SDL_Delay(2);
        }
        tw.Frames(RenderSystem::kSettleFrames + 60);
    };
    settle();
    // The drawn scale at half height 5; the zoom by 4 further down multiplies it, giving 4 * 1.08.
    const int usual = tree->BucketOf(1.08f);
    ASSERT_TRUE(r.Holds(*tree, usual));
    // Two octaves in a second: eight buckets passed, none of them made.
    for (int i = 1; i <= 60; ++i) {
        // The exponent grows evenly, so every frame zooms by the same factor; at i = 60 the half
        // height is 5 / 4 = 1.25.
        camera->SetHalfHeight(5.0f / std::exp2(2.0f * i / 60.0f));
        tw.Frames(1);
        EXPECT_FALSE(tree->Preparing()) << "frame " << i << " of the zoom";
    }
    // Still just the picture from before the zoom, magnified on the way in.
    EXPECT_EQ(r.TextureCount(), 1u);
    settle();
    const int close = tree->BucketOf(4.0f * 1.08f);
    EXPECT_TRUE(r.Holds(*tree, close)) << "sharp at the zoom it holds";
    // Back out in a second: the picture at the end is made at once, and none of the sizes between.
    for (int i = 1; i <= 60; ++i) {
        // Unlike SetHalfHeight, this call also names the half height at which the glide ends, so
        // the picture for the end can be chosen while the camera is still moving. The current
        // value runs from near 1.25 up to 1.25 * 4 = 5.
        camera->GlideHalfHeight(1.25f * std::exp2(2.0f * i / 60.0f), 5.0f);
        tw.Frames(1);
        // Strictly between the two ends: the close-up's picture may still be held, and the usual
        // one may already be there.
        for (int b = usual + 1; b < close; ++b) {
            EXPECT_FALSE(r.Holds(*tree, b)) << "bucket " << b << " at frame " << i << " of the zoom out";
        }
    }
    settle();
    EXPECT_TRUE(r.Holds(*tree, usual));
    EXPECT_EQ(r.TextureCount(), 1u) << "the close-up's picture let go";
}

// A close-up (zoom 4) with one picture placed just past an edge of the view: whether it is drawn,
// and so rasterised at the zoom.
TEST(RenderSystemTest, PictureOutsideTheView_IsNotRasterisedAtTheZoom_OneReachingIntoItIs) {
    const float half = 1.25f;  // the view: 2.22 units each side, 1.25 up and down
    // In world units: the cull margin is a share of the view's height, which is twice the half
    // height.
    const float margin = RenderSystem::kCullMargin * 2.0f * half;
    struct Case {
        const char* name;
        bool right;  // past the right edge, else below
        float gap;   // from the edge to the unturned picture's nearest side
        float degrees;
        bool drawn;
    };
    const Case cases[] = {
        {"below, past the margin", false, margin + 0.05f, 0.0f, false},
        {"below, inside the margin", false, margin * 0.5f, 0.0f, true},
        {"right, past the margin", true, margin + 0.05f, 0.0f, false},
        {"right, turned a quarter so its long side reaches in", true, margin + 0.05f, 90.0f, true},
    };
    for (const Case& c : cases) {
        test::TestWorld tw(TW_TEST_DATA_DIR "/demo");
        EngineOptions options = Headless();
        options.renderEveryFrame = true;
        auto& render = tw.world.AddSystem<RenderSystem>(tw.world, options);
        auto tree = tw.world.resources().Load<Sprite>("art/tree.svg");
        // The last case relies on this shape. A quarter turn brings the near side (height - width)
        // / 2 closer to the view, which has to outweigh the 0.05 by which the picture lies past
        // the margin.
        ASSERT_GT(tree->height(), tree->width() * 1.25f) << "a tall picture";
        // Places the centre so that the unturned picture's near side is c.gap beyond the edge:
        // half the view, plus the gap, plus half the picture.
        const float x = c.right ? half * 16.0f / 9.0f + c.gap + tree->width() * 0.5f : 0.0f;
        const float y = c.right ? 0.0f : -(half + c.gap + tree->height() * 0.5f);
        char json[400];
        // snprintf cuts off what does not fit, so a longer scene text needs a larger buffer or the
        // JSON ends early.
        std::snprintf(json, sizeof json,
                      R"([{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                           "components": [{"type": "Camera", "halfHeight": %g}]},
                          {"name": "Tree", "position": [%g, %g, 0], "rotation": %g,
                           "components": [{"type": "SpriteRenderer", "sprite": "art/tree.svg"}]}])",
                      half, x, y, c.degrees);
        tw.Build(json);
        tw.Frames(RenderSystem::kSettleFrames + 5);
        // A picture drawn at a size it has none for is rasterised on a worker meanwhile.
        for (int i = 0; i < 500 && tree->Preparing(); ++i) {
            SDL_Delay(2);
            tw.Frames(1);
        }
        // One more frame, so that a picture which has just been finished can become a texture
        // before Holds is asked.
        tw.Frames(1);
        EXPECT_EQ(render.window().renderer().Holds(*tree, tree->BucketOf(4.0f * 1.08f)), c.drawn) << c.name;
    }
}

// A content folder whose one scene names three pictures, each larger than the share of pictures
// rasterised and not yet up.
std::string LargePicturesContent() {
    // Writes the same files again on each call, so leftovers of an earlier run do no harm.
    const std::filesystem::path dir = std::filesystem::path(TW_BINARY_DIR) / "large_pictures";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "art");
    std::ofstream(dir / "scenes/index.json")
        << R"({"scenes": [{"index": 0, "name": "Large", "file": "large.json"}]})";
    std::ofstream scene(dir / "scenes/large.json");
    scene << R"({"objects": [)";
    for (int i = 0; i < 3; ++i) {
        // The digit i is the first of six in the colour, giving #008040, #108040 and #208040, so i
        // must stay a single digit.
        std::ofstream(dir / ("art/wall" + std::to_string(i) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2100" height="2100"><rect width="2100" height="2100" fill="#)"
            << i << R"(08040"/></svg>)";
        scene << (i > 0 ? "," : "") << R"({"name": "W)" << i
              << R"(", "components": [{"type": "SpriteRenderer", "sprite": "art/wall)" << i << R"(.svg"}]})";
    }
    scene << "]}";
    // The scene's stream closes when the function returns, so the file is complete before the
    // caller opens it.
    return dir.string();
}

TEST(RenderSystemTest, PicturesMadeAhead_AreRasterisedInTurnWithinTheirShare_AndTheSceneWaitsForEveryOne) {
    test::TestWorld tw(LargePicturesContent());
    EngineOptions options = Headless();
    options.renderEveryFrame = true;
    auto& render = tw.world.AddSystem<RenderSystem>(tw.world, options);
    tw.world.PrepareScene(0);
    std::vector<std::shared_ptr<const Sprite>> walls;
    for (int i = 0; i < 3; ++i) {
        // Loaded by the same paths as the scene names, because the loop below watches the
        // preparation through these sprites.
        walls.push_back(tw.world.resources().Load<Sprite>("art/wall" + std::to_string(i) + ".svg"));
    }
    const Renderer2D& r = render.window().renderer();
    int frames = 0;
    // The limit on frames keeps a preparation that stalls from hanging the test; the assertion
    // after the loop then fails.
    while (!tw.world.ScenePrepared() && frames < 2000) {
        tw.Frames(1);
        ++frames;
        int inFlight = 0;
        for (const auto& wall : walls) {
            // Counts a wall that is being rasterised or is rasterised and waiting to go up. Each
            // wall alone is larger than the share, so more than one at a time would mean that the
            // limit is not kept.
            inFlight += wall->Preparing() || wall->Prepared(0) ? 1 : 0;
        }
        ASSERT_LE(inFlight, 1) << "frame " << frames;
    }
    ASSERT_TRUE(tw.world.ScenePrepared());
    // Ready means rasterised; the last one may still be going up.
    tw.Frames(10);
    for (const auto& wall : walls) {
        EXPECT_TRUE(r.Holds(*wall, 0)) << wall->path();
    }
    // One wall at full size takes 2100 * 2100 * 4 = 17,640,000 bytes, so the three need at least
    // 52,920,000.
    EXPECT_GE(r.SpriteTextureBytes(), size_t{3} * 2100 * 2100 * 4);
}

// Renders the demo scene as a player sees it; the picture is kept beside the build for a look.
TEST(RenderSystemTest, DemoScreenshotShowsSceneAndInterface) {
    test::TestWorld tw(TW_TEST_DATA_DIR "/demo");
    tw.world.AddSystem<AnimationSystem>(tw.world);
    tw.world.AddSystem<UISystem>(tw.world, Headless());
    auto& render = tw.world.AddSystem<RenderSystem>(tw.world, Headless());
    tw.world.LoadSceneNow(0);
    tw.Frames(2);
    std::string path = std::string(TW_BINARY_DIR) + "/demo_screenshot.png";
    std::string error;
    // Stops the test on failure, since the checks below read the saved file back.
    ASSERT_TRUE(render.SaveScreenshot(path, &error)) << error;
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    EXPECT_EQ(PixelAt(shot, 960, 20), 0x8CC7F2u) << "sky: the camera's background";
    EXPECT_EQ(PixelAt(shot, 960, 1070), 0x8C6B3Fu) << "ground sprite from SVG";
    // The slider's fill reaches 65% of its 500 px: (1920-80-500) + 0.6 * 500.
    EXPECT_EQ(PixelAt(shot, 1340 + 300, 1080 - 100), 0xF2B333u);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace tw
