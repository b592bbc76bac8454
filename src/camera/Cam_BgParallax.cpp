/*
 * Start records each layer's depth as its factor, and LateUpdate applies the camera's movement
 * since the previous frame. The list of layers must not grow after Start, as factors are matched
 * by index.
 */
#include "camera/Cam_BgParallax.h"

namespace tw {

void Cam_BgParallax::Start() {
    previousCameraPosition = gameObject()->position();
    parallaxFactors.clear();
    parallaxFactors.reserve(backgrounds.size());
    for (GameObject* layer : backgrounds) {
        parallaxFactors.push_back(layer->position().z);
    }
}

void Cam_BgParallax::LateUpdate() {
    Vec3 camera = gameObject()->position();
    Vec3 moved = previousCameraPosition - camera;
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        // Two minus signs cancel: camera +2, z 5 and smoothing 10 give a shift of -1, so the layer
        // moves +1.
        Vec3 shift = moved * (parallaxFactors[i] / smoothing);
        Vec3 p = backgrounds[i]->position();
        backgrounds[i]->SetPosition({p.x - shift.x, p.y - shift.y, p.z});
    }
    previousCameraPosition = camera;
}

TW_REGISTER_COMPONENT(Cam_BgParallax) {
    t.Field("backgrounds", &Cam_BgParallax::backgrounds).Required();
    t.Field("smoothing", &Cam_BgParallax::smoothing);
}

}  // namespace tw
