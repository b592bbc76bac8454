/*
 * Resolves anchored rectangles into canvas and screen space. SpaceOf climbs to the canvas, then
 * applies UISpace::Child on the way back down, each step laying a rectangle out in its parent and
 * composing the scales. Results are computed on each call, with nothing cached.
 */
#include "engine/ui/UIRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tw {

Rect UISpace::CanvasRect() const {
    float x0 = offset.x + scale.x * local.x;
    float y0 = offset.y + scale.y * local.y;
    float x1 = offset.x + scale.x * (local.x + local.w);
    float y1 = offset.y + scale.y * (local.y + local.h);
    // A negative scale swaps the corners: ends at 150 and 50 give x 50 and width 100.
    return {std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

UISpace UISpace::Child(const GameObject& object) const {
    const UIRect* rect = object.GetComponent<UIRect>();
    if (rect == nullptr) {
        return *this;
    }
    UISpace out;
    out.local = rect->RectIn(local);
    Vec2 s = object.transform().localScale;
    // Scaling about the pivot keeps the pivot where the layout put it.
    Vec2 p{out.local.x + rect->pivot.x * out.local.w, out.local.y + rect->pivot.y * out.local.h};
    // `local` stays unscaled and the scale is kept apart, so children lay out at unscaled sizes.
    // With scale 2 and the pivot at 100, the offset is -100: 100 maps to 100 and 150 to 200.
    out.scale = {scale.x * s.x, scale.y * s.y};
    out.offset = {offset.x + scale.x * (p.x - s.x * p.x), offset.y + scale.y * (p.y - s.y * p.y)};
    return out;
}

Rect UIRect::RectIn(const Rect& parent) const {
    float ax0 = parent.x + anchorMin.x * parent.w;
    float ay0 = parent.y + anchorMin.y * parent.h;
    float ax1 = parent.x + anchorMax.x * parent.w;
    float ay1 = parent.y + anchorMax.y * parent.h;
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give width 180, starting at 10 for a
    // centred pivot.
    float w = (ax1 - ax0) + sizeDelta.x;
    float h = (ay1 - ay0) + sizeDelta.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

namespace {
UISpace SpaceOf(const GameObject& object) {
    if (object.GetComponent<Canvas>() != nullptr || object.parent() == nullptr) {
        // A canvas takes the full default space, whatever its own UIRect says.
        UISpace root;
        return object.GetComponent<Canvas>() != nullptr ? root : root.Child(object);
    }
    return SpaceOf(*object.parent()).Child(object);
}
}  // namespace

Rect UIRect::CanvasRect() const {
    return SpaceOf(*gameObject()).CanvasRect();
}

Rect UIRect::ScreenRect() const {
    Rect r = CanvasRect();
    return {r.x, kCanvasRect.h - (r.y + r.h), r.w, r.h};
}

Vec2 UIRect::Size() const {
    return {SpaceOf(*gameObject()).local.w, SpaceOf(*gameObject()).local.h};
}

TW_REGISTER_COMPONENT(UIRect) {
    t.Field("anchorMin", &UIRect::anchorMin);
    t.Field("anchorMax", &UIRect::anchorMax);
    t.Field("pivot", &UIRect::pivot);
    t.Field("anchoredPosition", &UIRect::anchoredPosition);
    t.Field("sizeDelta", &UIRect::sizeDelta);
}

}  // namespace tw
