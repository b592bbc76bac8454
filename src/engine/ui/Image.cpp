/*
 * Registers the picture's sprite and aspect fields on top of what its Graphic base describes.
 */
#include "engine/ui/Image.h"

#include "engine/core/Resources.h"

namespace tw {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("preserveAspect", &Image::preserveAspect);
}

TW_REGISTER_COMPONENT(Image) {
    Image::Describe(t);
}

}  // namespace tw
