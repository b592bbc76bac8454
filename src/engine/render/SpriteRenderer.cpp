/*
 * Turns a sorting layer's name into its place in the drawing order, and ties the component's scene
 * field and operation names to its members through the TypeBuilder that the registration block
 * hands to Describe.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Resources.h"

#include <array>

namespace tw {

namespace {
// The position here is the sort index, 0 for "Background" up to 3 for "Effects"; SortingLayerIndex
// falls back to 1, so "Default" has to stay second.
constexpr std::array<const char*, 4> kSortingLayers = {"Background", "Default", "Foreground", "Effects"};
}

int SortingLayerIndex(const std::string& layer) {
    for (size_t i = 0; i < kSortingLayers.size(); ++i) {
        if (layer == kSortingLayers[i]) {
            return static_cast<int>(i);
        }
    }
    return 1;
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite_);
    t.Field("color", &SpriteRenderer::color_);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("sortingLayer", &SpriteRenderer::sortingLayer);
    t.Field("order", &SpriteRenderer::order);
    t.Field("pivot", &SpriteRenderer::pivot);
    t.Op("SetAlpha", &SpriteRenderer::SetAlpha);
    t.Op("SetFlipX", &SpriteRenderer::SetFlipX);
    t.Op("SetFlipY", &SpriteRenderer::SetFlipY);
    t.Op("SetOrder", &SpriteRenderer::SetOrder);
    t.Op("SetSortingLayer", &SpriteRenderer::SetSortingLayer);
}

TW_REGISTER_COMPONENT(SpriteRenderer) {
    SpriteRenderer::Describe(t);
}

}  // namespace tw
