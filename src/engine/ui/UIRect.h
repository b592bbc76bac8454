// An interface rectangle with rectangle-transform semantics, in reference pixels, y up: anchors
// (0..1 of the parent rectangle), the pivot (0..1 of this rectangle), the pivot's offset from the
// anchors' reference point, and the size beyond the anchors' span. The parent rectangle is the
// nearest ancestor's UIRect, or the whole canvas. The object's scale (about the pivot) applies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"

namespace tw {

// An axis-aligned rectangle: min corner and size. Canvas space is y up from the bottom-left;
// screen (reference) space is y down from the top-left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// How an element's local rectangle maps to canvas space: canvas = offset + scale * local.
struct UISpace {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    Rect local = {0.0f, 0.0f, 1920.0f, 1080.0f};

    // The local rectangle in canvas space.
    Rect CanvasRect() const;
    // The space of `object` laid out inside this one (its UIRect, if any, and its scale).
    UISpace Child(const GameObject& object) const;
};

class UIRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle inside its parent's rectangle (canvas space, before this object's scale).
    Rect RectIn(const Rect& parent) const;
    // The resolved rectangle in canvas space, with every ancestor's layout and scale applied.
    Rect CanvasRect() const;
    // The resolved rectangle in reference screen space (y down).
    Rect ScreenRect() const;
    // The rectangle's size before scale (the width and height it lays out at).
    Vec2 Size() const;

    // Moves or resizes the rectangle from the next layout (hit tests and drawing read it live).
    void SetAnchoredPosition(Vec2 p) { anchoredPosition = p; }
    void SetSizeDelta(Vec2 s) { sizeDelta = s; }
};

// The whole canvas in canvas space.
inline constexpr Rect kCanvasRect{0.0f, 0.0f, 1920.0f, 1080.0f};

}  // namespace tw
