/*
 * Draws sprites through Renderer2D onto a surface in memory and judges the result in two ways: by
 * comparing pixels with a second target or fixed colours, and by reading how many textures and
 * bytes the renderer holds. Target owns the surface, the SDL renderer and the Renderer2D, and its
 * Frame brackets each draw with BeginFrame and EndFrame and flushes, so the pixels can be read
 * afterwards. The time of a frame is a number the test passes in, so minutes of ageing cost
 * nothing. Only pictures prepared on worker threads take real time, and the tests wait for those
 * by polling or with WaitIdle.
 */
#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"
#include "engine/core/Workers.h"
#include "engine/render/Sprite.h"

namespace tw {
namespace {

// A software target of the reference size and a renderer drawing on it.
struct Target {
    // The defaults are the renderer's own limits, so a test overrides just the one it is about.
    // The members are initialised in the order they are declared, surface, sdl, renderer, and each
    // needs the one before it; keep that order when adding a field.
    explicit Target(bool exact, int maxTile = Renderer2D::kMaxTile,
                    size_t uploadBytesPerFrame = Renderer2D::kUploadBytesPerFrame,
                    size_t spriteBudgetBytes = Renderer2D::kSpriteBudgetBytes)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(
              std::make_unique<Renderer2D>(sdl, exact, maxTile, uploadBytesPerFrame, spriteBudgetBytes)) {}
    ~Target() {
        // Reset by hand because members are destroyed only after this body has run, when the SDL
        // renderer its textures belong to would already be gone. The surface goes last, since the
        // software renderer draws on it and does not free it.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // `now` is in seconds and need not follow a real clock; tests that age textures pass later and
    // later values.
    void Frame(double now, const std::function<void(Renderer2D&)>& draw) {
        renderer->BeginFrame(1920, 1080, kBlack, now);
        draw(*renderer);
        renderer->EndFrame();
        // SDL may queue draw commands. Without the flush, Pixel could read the surface before they
        // have been carried out.
        SDL_RenderFlush(sdl);
    }
    Uint32 Pixel(int x, int y) const {
        // The pitch is in bytes, so dividing by 4 turns it into 32-bit pixels: with a pitch of
        // 7680, pixel (5, 2) is at 2 * 7680 / 4 + 5 = 3845. The value reads as 0xAARRGGBB.
        return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer2D> renderer;
};

// Channels further apart than `tolerance` between two targets, counted over the whole view.
long Differences(const Target& a, const Target& b, int tolerance) {
    long n = 0;
    for (int y = 0; y < 1080; ++y) {
        for (int x = 0; x < 1920; ++x) {
            Uint32 p = a.Pixel(x, y);
            Uint32 q = b.Pixel(x, y);
            // Takes blue, green, red and alpha in turn. With a tolerance of 24, channels of 200
            // and 224 still match, while 200 and 225 do not.
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)) >
                    tolerance) {
                    ++n;
                    // One channel is enough, so the result is a number of pixels and a pixel
                    // differing in several channels counts once.
                    break;
                }
            }
        }
    }
    return n;
}

// Waits up to five seconds for the picture of `sprite` at `bucket` being prepared on a worker.
bool WaitPrepared(const Sprite& sprite, int bucket) {
    // The picture is checked before each sleep, so one that is ready already costs no delay.
    for (int i = 0; i < 500 && !sprite.Prepared(bucket); ++i) {
        SDL_Delay(10);
    }
    return sprite.Prepared(bucket);
}

// Compares a target with the default tile limit against one that cuts the same picture into
// 64-pixel tiles, so a tile put in the wrong place shows as differing pixels.
TEST(Renderer2DTest, TiledPicture_DrawsAsTheWholeOne_PlainMirroredAndTurned) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    struct Case {
        const char* name;
        bool mirrorX;
        bool mirrorY;
        float degrees;
        long allowed;  // pixels on the seams of a turned picture
    };
    for (const Case& c :
         {Case{"plain", false, false, 0.0f, 0}, Case{"mirrored", true, false, 0.0f, 0},
          Case{"upside down", false, true, 0.0f, 0}, Case{"turned", true, false, 30.0f, 64}}) {
        Target whole(true);
        Target tiled(false, 64);
        for (Target* t : {&whole, &tiled}) {
            t->Frame(0.0, [&](Renderer2D& r) {
                const float w = static_cast<float>(tree->pixelWidth()) * 2.0f;
                const float h = static_cast<float>(tree->pixelHeight()) * 2.0f;
                // The point given with the angle is off centre on purpose: with a centred one, a
                // mistake in placing mirrored or turned tiles could cancel itself out.
                r.DrawSprite(*tree, 700, 300, w, h, c.degrees, {w * 0.3f, h * 0.6f}, c.mirrorX, c.mirrorY,
                             kWhite);
            });
        }
        // The cases that are not turned allow no differing pixel at all.
        EXPECT_LE(Differences(whole, tiled, 24), c.allowed) << c.name;
    }
}

// A picture six times its own size hangs over the edges, and the renderer's result is held against
// a plain SDL draw of the full picture at the same place.
TEST(Renderer2DTest, PictureCrossingTheViewsEdges_DrawsWhatShowsAsTheWholeDrawWould) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const float w = static_cast<float>(tree->pixelWidth()) * 6.0f;
    const float h = static_cast<float>(tree->pixelHeight()) * 6.0f;
    struct Case {
        const char* name;
        float x;
        float y;
        bool mirrorX;
        bool mirrorY;
    };
    for (const Case& c :
         {Case{"over the top left", -w * 0.4f, -h * 0.3f, false, false},
          Case{"mirrored, over the top left", -w * 0.4f, -h * 0.3f, true, false},
          Case{"upside down, over the bottom right", 1920 - w * 0.7f, 1080 - h * 0.6f, false, true},
          Case{"over every edge", -w * 0.2f, -h * 0.2f, true, true}}) {
        // The whole picture drawn straight through SDL, which scales it all and clips the result.
        Target reference(true);
        // Uses the bucket for scale 6, the scale of the draw below, so that both sides start from
        // a picture of matching resolution.
        SurfacePtr picture = tree->Rasterize(tree->BucketOf(6.0f));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(reference.sdl, picture.get());
        // Blending lets the black background show through the transparent parts.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The Renderer2D argument is ignored and SDL is called directly, but still between
        // BeginFrame and EndFrame, so both targets start from the same black background.
        reference.Frame(0.0, [&](Renderer2D&) {
            SDL_FRect dst{c.x, c.y, w, h};
            // The flip flags are separate bits, so both mirrors combine: 1 | 2 = 3. The result of
            // | is an int, hence the cast back below.
            const int flip = (c.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (c.mirrorY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(reference.sdl, texture, nullptr, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        });
        // Frame has flushed by now, so no queued draw still needs the texture.
        SDL_DestroyTexture(texture);
        Target drawn(true);
        drawn.Frame(0.0, [&](Renderer2D& r) {
            r.DrawSprite(*tree, c.x, c.y, w, h, 0.0f, {0.0f, 0.0f}, c.mirrorX, c.mirrorY, kWhite);
        });
        // Scaled from a part, the nearest source pixel changes on a few shapes' edges.
        EXPECT_LE(Differences(reference, drawn, 24), 6000) << c.name;
    }
}

TEST(Renderer2DTest, LargerPicture_GoesUpATileAFrame_DrawnFromTheSmallerOneMeanwhile) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const float w = static_cast<float>(tree->pixelWidth());
    const float h = static_cast<float>(tree->pixelHeight());
    // Makes a frame callback for one scale. `scale` is captured by copy because it is a parameter
    // that ends when this lambda returns; the rest is captured by reference and lives as long as
    // the test.
    auto draw = [&](float scale) {
        return [&, scale](Renderer2D& r) {
            r.DrawSprite(*tree, 600, 200, w * scale, h * scale, 0.0f, {}, false, false, kWhite);
        };
    };
    // One byte a frame: never more than one tile goes up in a frame.
    Target tiled(false, 64, 1);
    tiled.Frame(0.0, draw(1.0f));
    // The first draw has no smaller picture to fall back on, so its texture is there after one
    // frame despite the tiny upload allowance.
    ASSERT_EQ(tiled.renderer->TextureCount(), 1u);
    const int bucket = tree->BucketOf(2.0f);
    // With both scales in one bucket there would be no larger picture to wait for, and the test
    // would prove nothing.
    ASSERT_NE(bucket, tree->BucketOf(1.0f));
    tiled.Frame(0.0, draw(2.0f));  // asks for the larger picture
    ASSERT_TRUE(WaitPrepared(*tree, bucket));
    int largerW = 0;
    int largerH = 0;
    tree->BucketSize(bucket, &largerW, &largerH);
    // Squares with nothing visible in them go up at no cost, so it may take fewer frames.
    const int squares = ((largerW + 63) / 64) * ((largerH + 63) / 64);
    int frames = 1;
    // Starting from 1, the loop runs at most `squares` times, one frame for each square. The count
    // stays at 1 while the larger picture is going up, which is how the test knows it is not yet
    // in use.
    while (frames <= squares && tiled.renderer->TextureCount() == 1u) {
        tiled.Frame(0.0, draw(2.0f));
        ++frames;
    }
    EXPECT_EQ(tiled.renderer->TextureCount(), 2u);
    // More than 3 means at least three frames in the loop, so the picture did not go up in one go.
    EXPECT_GT(frames, 3) << "of " << squares << " squares";
    // Once up, it is the picture drawn whole.
    Target whole(true);
    whole.Frame(0.0, draw(2.0f));
    tiled.Frame(0.0, draw(2.0f));
    EXPECT_EQ(Differences(whole, tiled, 24), 0);
}

TEST(Renderer2DTest, PictureMadeAhead_GoesUpATileAFrame_AndWantedEarlyIsFinishedWithoutRasterisingAgain) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const int bucket = tree->BucketOf(2.0f);
    // Called once for each of the two targets that adopt, so neither depends on what the other
    // left of the prepared picture.
    auto prepare = [&] {
        tree->Prepare(bucket);
        ASSERT_TRUE(WaitPrepared(*tree, bucket));
    };
    const float w = static_cast<float>(tree->pixelWidth()) * 2.0f;
    const float h = static_cast<float>(tree->pixelHeight()) * 2.0f;
    auto draw = [&](Renderer2D& r) { r.DrawSprite(*tree, 600, 200, w, h, 0.0f, {}, false, false, kWhite); };

    // One byte a frame: a tile a frame.
    Target ahead(false, 64, 1);
    prepare();
    int frames = 0;
    Renderer2D::Adoption state = Renderer2D::Adoption::Going;
    // The limit ends the loop should the adoption never report Done.
    while (state != Renderer2D::Adoption::Done && frames < 1000) {
        // No sprite is drawn here: repeated calls to AdoptPrepared alone carry the upload to its
        // end.
        ahead.Frame(0.0, [&](Renderer2D& r) { state = r.AdoptPrepared(*tree, bucket); });
        ++frames;
    }
    EXPECT_GT(frames, 3);
    EXPECT_EQ(ahead.renderer->TextureCount(), 1u);

    // Wanted by a draw after two tiles: the rest goes up in that frame, from the same picture.
    Target early(false, 64, 1);
    prepare();
    early.Frame(
        0.0, [&](Renderer2D& r) { EXPECT_EQ(r.AdoptPrepared(*tree, bucket), Renderer2D::Adoption::Going); });
    // The draw follows the second adoption call in the same frame. This target holds no other size
    // of the picture to draw from, so the draw has to finish the upload whatever the allowance
    // says.
    early.Frame(0.0, [&](Renderer2D& r) {
        EXPECT_EQ(r.AdoptPrepared(*tree, bucket), Renderer2D::Adoption::Going);
        draw(r);
    });
    EXPECT_EQ(early.renderer->TextureCount(), 1u);
    // The slowly filled target is the measure: a picture rasterised afresh beside the
    // half-finished one would add to the bytes.
    EXPECT_EQ(early.renderer->SpriteTextureBytes(), ahead.renderer->SpriteTextureBytes())
        << "a second copy was made while the first was going up";
    // Done on the very next call shows that the draw completed this same adoption.
    early.Frame(
        0.0, [&](Renderer2D& r) { EXPECT_EQ(r.AdoptPrepared(*tree, bucket), Renderer2D::Adoption::Done); });
    Target whole(true);
    whole.Frame(0.0, draw);
    early.Frame(0.0, draw);
    EXPECT_EQ(Differences(whole, early, 24), 0);
}

// At an opacity of 0.1 a missing picture is hardly noticed, so a renderer that is not exact may
// skip it and avoid rasterising during the frame.
TEST(Renderer2DTest, FaintPictureWithNoTexture_IsLeftOutUntilItsPictureIsUp_AClearOneIsDrawnAtOnce) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const float w = static_cast<float>(tree->pixelWidth());
    const float h = static_cast<float>(tree->pixelHeight());
    const Color faint{1.0f, 1.0f, 1.0f, 0.1f};
    Target window(false);
    window.Frame(0.0,
                 [&](Renderer2D& r) { r.DrawSprite(*tree, 600, 200, w, h, 0.0f, {}, false, false, faint); });
    EXPECT_EQ(window.renderer->TextureCount(), 0u) << "rasterised on the frame that first drew it";
    // Either answer is right, because the worker may have finished between the draw and this
    // check.
    EXPECT_TRUE(tree->Preparing() || tree->Prepared(tree->BucketOf(1.0f))) << "not prepared on a worker";
    int frames = 0;
    // Each round gives the worker 10 ms and then draws again, as it takes a later frame to put the
    // finished picture up.
    while (window.renderer->TextureCount() == 0 && frames < 500) {
        SDL_Delay(10);
        window.Frame(
            0.0, [&](Renderer2D& r) { r.DrawSprite(*tree, 600, 200, w, h, 0.0f, {}, false, false, faint); });
        ++frames;
    }
    Target whole(true);
    whole.Frame(0.0,
                [&](Renderer2D& r) { r.DrawSprite(*tree, 600, 200, w, h, 0.0f, {}, false, false, faint); });
    // The tolerance is tighter than the 24 used elsewhere: at an opacity of 0.1 over black a
    // channel reaches at most about 26, so 24 would let nearly any mistake pass.
    EXPECT_EQ(Differences(whole, window, 4), 0) << "drawn once its picture is up";

    // A sprite not drawn before in this test, since the tree has had its picture prepared by now.
    auto other = res.Load<Sprite>("art/walker.svg");
    Target clear(false);
    clear.Frame(0.0, [&](Renderer2D& r) {
        r.DrawSprite(*other, 600, 200, other->pixelWidth(), other->pixelHeight(), 0.0f, {}, false, false,
                     kWhite);
    });
    EXPECT_EQ(clear.renderer->TextureCount(), 1u);
}

TEST(Renderer2DTest, PictureLetGoOfWhileItsPreparationWaits_IsFreedAndNotMade) {
    // Every worker busy until the gate opens, so the picture's job waits in the queue.
    std::promise<void> gate;
    // A shared future can be copied, so each blocking job holds its own copy and one set_value
    // releases them all.
    std::shared_future<void> open = gate.get_future().share();
    for (int i = 0; i < 8; ++i) {
        Workers::Shared().Submit([open] { open.wait(); });
    }
    // Made directly and not through Resources, so no cache keeps a second reference to it.
    auto picture = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)",
                                   "waiting.svg");
    picture->Prepare(0);
    std::weak_ptr<const Sprite> weak = picture;
    picture.reset();
    // Checked while the gate is still shut: the waiting job must not own the sprite, or it would
    // still be alive here.
    EXPECT_TRUE(weak.expired());
    // This has to come before WaitIdle, which would otherwise wait for jobs that cannot end.
    gate.set_value();
    Workers::Shared().WaitIdle();
}

TEST(Renderer2DTest, PictureGrowingThroughSizes_KeepsNoPreparedPictureOfTheSizesPassed) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const float w = static_cast<float>(tree->pixelWidth());
    const float h = static_cast<float>(tree->pixelHeight());
    Target target(false);
    // One frame for each size with no wait between them, so the preparation of a passed size may
    // be queued, running or finished when the next size is asked for.
    for (float scale : {1.0f, 1.5f, 2.0f, 2.5f}) {
        target.Frame(0.0, [&](Renderer2D& r) {
            r.DrawSprite(*tree, 100, 100, w * scale, h * scale, 0.0f, {}, false, false, kWhite);
        });
    }
    // Once the workers are idle, no late job can add a picture after the checks. No further frame
    // is drawn either, so the last size is still waiting to be taken.
    Workers::Shared().WaitIdle();
    EXPECT_FALSE(tree->Prepared(tree->BucketOf(1.5f)));
    EXPECT_FALSE(tree->Prepared(tree->BucketOf(2.0f)));
    EXPECT_TRUE(tree->Prepared(tree->BucketOf(2.5f))) << "the size it is drawn at now";
}

TEST(Renderer2DTest, OnlyTheVisiblePartOfAPictureTakesTextureMemory) {
    // A 400x400 picture, transparent but for a 100x100 square near its bottom right corner.
    auto corner = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">)"
                                  R"(<rect x="250" y="260" width="100" height="100" fill="#ff0000"/></svg>)",
                                  "corner.svg");
    auto empty =
        Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"/>)", "empty.svg");
    for (bool exact : {true, false}) {
        // Tiles of 256 cut the red square, which spans x from 250 to 350, into two pieces at x =
        // 256. It therefore tests trimming across a seam as well.
        Target target(exact, 256);
        target.Frame(0.0, [&](Renderer2D& r) {
            r.DrawSprite(*corner, 100, 100, 400, 400, 0.0f, {}, false, false, kWhite);
            r.DrawSprite(*empty, 600, 100, 400, 400, 0.0f, {}, false, false, kWhite);
        });
        // The square and a pixel's border round each of its pieces.
        EXPECT_LE(target.renderer->SpriteTextureBytes(), size_t{4 * 104 * 104}) << exact;
        // The picture sits at (100, 100), so its pixel (300, 310) is inside the square. The next
        // two checks lie just left of the edge at 250 and just below the one at 360, where a
        // trimmed piece drawn out of place would show red.
        EXPECT_EQ(target.Pixel(100 + 300, 100 + 310), 0xffff0000u) << exact;
        EXPECT_EQ(target.Pixel(100 + 249, 100 + 310), 0xff000000u) << exact;
        EXPECT_EQ(target.Pixel(100 + 300, 100 + 361), 0xff000000u) << exact;
    }
}

TEST(Renderer2DTest, PictureOfLowDetail_IsRasterisedSmallerAndDrawnAtItsFullSize) {
    // Holds the closing tag too, so the callers add only an opening one.
    const std::string rect = R"(<rect x="0" y="0" width="200" height="100" fill="#00ff00"/></svg>)";
    auto sharp = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)" + rect, "sharp.svg");
    auto soft = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" data-detail="0.5">)" + rect,
        "soft.svg");
    // Detail multiplies the scale: 0.5 * 2 = 1, the same bucket as full detail at scale 1.
    EXPECT_EQ(soft->BucketOf(2.0f), sharp->BucketOf(1.0f));
    Target target(false);
    target.Frame(
        0.0, [&](Renderer2D& r) { r.DrawSprite(*soft, 100, 100, 400, 200, 0.0f, {}, false, false, kWhite); });
    // Drawn 400x200 but stored as 200x100, which is 80,000 bytes.
    EXPECT_EQ(target.renderer->SpriteTextureBytes(), size_t{4 * 200 * 100});
    EXPECT_EQ(target.Pixel(105, 105), 0xff00ff00u);
    // The drawn rectangle ends at (500, 300). Colour at (495, 295) shows that the small picture is
    // stretched over all of it, and black at (505, 305) that it goes no further.
    EXPECT_EQ(target.Pixel(495, 295), 0xff00ff00u);
    EXPECT_EQ(target.Pixel(505, 305), 0xff000000u);

    // Zero, above one, not a number, negative and empty.
    for (const char* bad : {"0", "1.5", "half", "-1", ""}) {
        try {
            Sprite::FromSvg(
                std::string(
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" data-detail=")") +
                    bad + R"(">)" + rect,
                "bad.svg");
            ADD_FAILURE() << "accepted data-detail=" << bad;
        } catch (const ContentError& e) {
            // The message has to name both the file and the attribute, so that whoever wrote the
            // picture can find the mistake.
            EXPECT_NE(std::string(e.what()).find("bad.svg"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data-detail"), std::string::npos) << e.what();
        }
    }
}

TEST(Renderer2DTest, OverBudget_PicturesDrawnAndLeftGo_PicturesMadeAheadStayAWhileAndGoneSpritesGoAtOnce) {
    auto picture = [](const char* name) {
        return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                               R"(<rect width="100" height="100" fill="#336699"/></svg>)",
                               name);
    };
    auto ahead = picture("ahead.svg");  // made ahead, drawn later
    auto never = picture("never.svg");  // made ahead, never drawn
    auto shown = picture("shown.svg");
    auto gone = picture("gone.svg");
    // With a budget of one byte any texture is over it, so what stays is decided by the ages and
    // uses below alone.
    Target target(true, Renderer2D::kMaxTile, Renderer2D::kUploadBytesPerFrame, 1);
    const int bucket = ahead->BucketOf(1.0f);
    for (const auto& sprite : {ahead, never}) {
        sprite->Prepare(bucket);
        WaitPrepared(*sprite, bucket);
    }
    target.Frame(0.0, [&](Renderer2D& r) {
        // Unlike the one-byte allowance of the earlier tests, the default one takes a picture of
        // this size up in a single call.
        ASSERT_EQ(r.AdoptPrepared(*ahead, bucket), Renderer2D::Adoption::Done);
        ASSERT_EQ(r.AdoptPrepared(*never, bucket), Renderer2D::Adoption::Done);
        r.DrawSprite(*shown, 0, 0, 100, 100, 0.0f, {}, false, false, kWhite);
        r.DrawSprite(*gone, 200, 0, 100, 100, 0.0f, {}, false, false, kWhite);
    });
    ASSERT_EQ(target.renderer->TextureCount(), 4u);
    gone.reset();
    // Nothing is drawn, yet the texture goes: the frame itself does the clearing, long before
    // kUnusedSeconds have passed.
    target.Frame(0.1, [](Renderer2D&) {});
    EXPECT_EQ(target.renderer->TextureCount(), 3u) << "a gone sprite's texture waited for the sweep";
    target.Frame(Renderer2D::kUnusedSeconds + 1.0, [](Renderer2D&) {});
    EXPECT_EQ(target.renderer->TextureCount(), 2u)
        << "the one drawn and left is let go, the ones made ahead stay";
    // Drawing `ahead` ends its time as a picture made ahead; from here it ages like any other
    // drawn one.
    target.Frame(Renderer2D::kUnusedSeconds + 2.0, [&](Renderer2D& r) {
        r.DrawSprite(*ahead, 0, 0, 100, 100, 0.0f, {}, false, false, kWhite);
    });
    // Last drawn at kUnusedSeconds + 2, it has now been idle for kUnusedSeconds + 2. `never` has
    // to survive this frame, so kAheadSeconds must stay longer than the time reached here.
    target.Frame(2 * Renderer2D::kUnusedSeconds + 4.0, [](Renderer2D&) {});
    EXPECT_EQ(target.renderer->TextureCount(), 1u) << "drawn at last and left, it goes";
    target.Frame(Renderer2D::kAheadSeconds + 1.0, [](Renderer2D&) {});
    EXPECT_EQ(target.renderer->TextureCount(), 0u) << "one made ahead and never drawn goes in the end";
}

TEST(Renderer2DTest, ZoomedPicture_KeepsOnlyTheSizesItIsDrawnAt) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const float w = static_cast<float>(tree->pixelWidth());
    const float h = static_cast<float>(tree->pixelHeight());
    // Copying an initializer_list does not copy its numbers, which live until the end of the
    // statement that wrote them. Use the returned callback within that statement, as the calls
    // below do, and do not store it.
    auto at = [&](std::initializer_list<float> scales) {
        return [&, scales](Renderer2D& r) {
            for (float scale : scales) {
                r.DrawSprite(*tree, 100, 100, w * scale, h * scale, 0.0f, {}, false, false, kWhite);
            }
        };
    };
    Target target(true);
    double now = 0.0;
    auto frames = [&](int n, const std::function<void(Renderer2D&)>& draw) {
        for (int i = 0; i < n; ++i) {
            target.Frame(now, draw);
            // Sixty frames make one second of the renderer's time.
            now += 1.0 / 60.0;
        }
    };
    // Zoomed in through three sizes, then held at the last.
    frames(5, at({1.0f}));
    frames(5, at({1.5f}));
    frames(5, at({2.0f}));
    // Fifteen frames have taken a quarter of a second, and the first size was last drawn ten
    // frames ago.
    EXPECT_EQ(target.renderer->TextureCount(), 3u) << "a size just left is kept a moment";
    frames(60, at({2.0f}));
    EXPECT_EQ(target.renderer->TextureCount(), 1u);
    // Two copies drawn at two sizes every frame keep both.
    frames(60, at({1.0f, 2.0f}));
    EXPECT_EQ(target.renderer->TextureCount(), 2u);
}

TEST(Renderer2DTest, RareFrames_StillLetGoOfTexturesOfGoneSpritesAndOldText) {
    // A headless run draws only for screenshots: 150 chapters, one drawn frame each, every one with
    // new pictures and a new line of text, minutes of play apart.
    Target target(true);
    Resources res(TW_TEST_DATA_DIR "/demo");
    double now = 0.0;
    for (int round = 0; round < 150; ++round) {
        auto walker = res.Load<Sprite>("art/walker.svg");
        target.Frame(now, [&](Renderer2D& r) {
            r.DrawSprite(*walker, 100, 100, 200, 300, 0.0f, {}, false, false, kWhite);
            int w = 0;
            int h = 0;
            // The key is new each round, so no line is found in the cache and the function is
            // called to make its surface.
            r.CachedTexture(
                "line " + std::to_string(round),
                [] { return SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888); }, &w,
                &h);
        });
        // The sprite must be let go of first, or ReleaseUnused would find it still in use and the
        // next Load could return the same one.
        walker.reset();
        res.ReleaseUnused();
        now += 120.0;
    }
    // Two new textures a round would come to 300 if rare frames let go of nothing.
    EXPECT_LE(target.renderer->TextureCount(), 3u);
}

}  // namespace
}  // namespace tw
