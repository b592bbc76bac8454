#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace tw {
namespace {

// A software target of the reference size and a renderer drawing on it.
struct Target {
    explicit Target(bool exact, int maxTile = Renderer2D::kMaxTile,
                    size_t uploadBytesPerFrame = Renderer2D::kUploadBytesPerFrame)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(std::make_unique<Renderer2D>(sdl, exact, maxTile, uploadBytesPerFrame)) {}
    ~Target() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Frame(double now, const std::function<void(Renderer2D&)>& draw) {
        renderer->BeginFrame(1920, 1080, kBlack, now);
        draw(*renderer);
        renderer->EndFrame();
        SDL_RenderFlush(sdl);
    }
    Uint32 Pixel(int x, int y) const {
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
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)) >
                    tolerance) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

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
                r.DrawSprite(*tree, 700, 300, w, h, c.degrees, {w * 0.3f, h * 0.6f}, c.mirrorX, c.mirrorY,
                             kWhite);
            });
        }
        EXPECT_LE(Differences(whole, tiled, 24), c.allowed) << c.name;
    }
}

TEST(Renderer2DTest, LargerPicture_GoesUpATileAFrame_DrawnFromTheSmallerOneMeanwhile) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    auto tree = res.Load<Sprite>("art/tree.svg");
    const float w = static_cast<float>(tree->pixelWidth());
    const float h = static_cast<float>(tree->pixelHeight());
    auto draw = [&](float scale) {
        return [&, scale](Renderer2D& r) {
            r.DrawSprite(*tree, 600, 200, w * scale, h * scale, 0.0f, {}, false, false, kWhite);
        };
    };
    // One byte a frame: never more than one tile goes up in a frame.
    Target tiled(false, 64, 1);
    tiled.Frame(0.0, draw(1.0f));
    ASSERT_EQ(tiled.renderer->TextureCount(), 1u);
    const int bucket = tree->BucketOf(2.0f);
    ASSERT_NE(bucket, tree->BucketOf(1.0f));
    tiled.Frame(0.0, draw(2.0f));  // asks for the larger picture
    for (int i = 0; i < 500 && !tree->Prepared(bucket); ++i) {
        SDL_Delay(10);
    }
    ASSERT_TRUE(tree->Prepared(bucket));
    int largerW = 0;
    int largerH = 0;
    tree->BucketSize(bucket, &largerW, &largerH);
    const int tiles = ((largerW + 63) / 64) * ((largerH + 63) / 64);
    ASSERT_GT(tiles, 1);
    for (int frame = 1; frame < tiles; ++frame) {
        tiled.Frame(0.0, draw(2.0f));
        ASSERT_EQ(tiled.renderer->TextureCount(), 1u) << "after " << frame << " of " << tiles << " tiles";
    }
    tiled.Frame(0.0, draw(2.0f));
    EXPECT_EQ(tiled.renderer->TextureCount(), 2u);
    // Once up, it is the picture drawn whole.
    Target whole(true);
    whole.Frame(0.0, draw(2.0f));
    tiled.Frame(0.0, draw(2.0f));
    EXPECT_EQ(Differences(whole, tiled, 24), 0);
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
            r.CachedTexture(
                "line " + std::to_string(round),
                [] { return SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888); }, &w,
                &h);
        });
        walker.reset();
        res.ReleaseUnused();
        now += 120.0;
    }
    EXPECT_LE(target.renderer->TextureCount(), 3u);
}

}  // namespace
}  // namespace tw
