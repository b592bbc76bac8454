/*
 * Builds the frame's WorldQuads from sprites and plain rectangles, turning each sorting layer's
 * name into its index as it is queued, so that Sort compares only numbers.
 */
#include "engine/render/WorldDrawList.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace tw {

void WorldDrawList::AddSprite(const Sprite& sprite, Vec2 position, float rotation, Vec2 scale, Color color,
                              const std::string& sortingLayer, int order, long sceneOrder) {
    WorldQuad q;
    q.layer = SortingLayerIndex(sortingLayer);
    q.order = order;
    q.sceneOrder = sceneOrder;
    q.sprite = &sprite;
    q.position = position;
    // A negative scale carries through to the size and so mirrors the picture: a sprite 2 wide at
    // scale -1 is queued as -2.
    q.size = {sprite.width() * scale.x, sprite.height() * scale.y};
    q.rotation = rotation;
    q.color = color;
    quads_.push_back(q);
}

void WorldDrawList::AddRect(Vec2 position, Vec2 size, float rotation, Color color,
                            const std::string& sortingLayer, int order, long sceneOrder) {
    WorldQuad q;
    q.layer = SortingLayerIndex(sortingLayer);
    q.order = order;
    q.sceneOrder = sceneOrder;
    q.position = position;
    q.size = size;
    q.rotation = rotation;
    q.color = color;
    quads_.push_back(q);
}

void WorldDrawList::Sort() {
    // Quads equal in layer, order and scene order keep the order they were added in, as do those
    // left at kAfterScene.
    std::stable_sort(quads_.begin(), quads_.end(), [](const WorldQuad& a, const WorldQuad& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.sceneOrder < b.sceneOrder;
    });
}

}  // namespace tw
