// An interface picture stretched over its UIRect (1 SVG unit per reference pixel, rasterised at
// the canvas's scale), tinted by its colour; without a sprite it is a filled rectangle of that
// colour. With preserveAspect the picture keeps its proportions, centred in the rectangle.
#pragma once

#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tw {

class Image : public Graphic {
public:
    bool preserveAspect = false;

    // The scene field "sprite".
    const Asset<Sprite>& sprite() const { return sprite_; }
    // nullptr draws a filled rectangle of the colour.
    void SetSprite(Asset<Sprite> s) { sprite_ = std::move(s); }

    // Registers the scene fields and bound operations (called by the type registration).

    static void Describe(TypeBuilder<Image>& t);

private:
    Asset<Sprite> sprite_;
};

}  // namespace tw
