/*
 * Draws the canvases and routes pointer and key input to their elements. Drawing goes through the
 * canvases by sort order, each object before its children; hit tests walk the same trees
 * backwards, so the topmost element drawn is the first one hit. A press is remembered in pressed_
 * for the pointer and in keyPresses_ for each key, so that its release reaches the element that
 * took it. Shortcuts go through the same hit test as taps. Running cross-fades wait in fading_
 * until Animate finishes them.
 */
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace tw {

namespace {

// The live canvases by sort order, ties in tree order; fills `out` (kept by the caller, so a
// frame allocates nothing).
void SortedCanvases(ComponentList& canvases, std::vector<Canvas*>& out) {
    out.clear();
    canvases.Walk([&](Component* c) { out.push_back(static_cast<Canvas*>(c)); });
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

// Accepts null, so the result of GetComponent can be passed straight in.
bool Usable(const Component* c) {
    return c != nullptr && c->enabled();
}

// A component that takes taps on its object's rectangle.
bool TakesTaps(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) {
            continue;
        }
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            // A graphic with raycastTarget off does not end the search: a Slider on the same
            // object still takes taps.
            if (g->raycastTarget) {
                return true;
            }
        } else if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Slider*>(c.get()) ||
                   dynamic_cast<const PointerArea*>(c.get())) {
            return true;
        }
    }
    return false;
}

// Canvas space (y up) to reference screen space (y down).
Vec2 ToCanvas(Vec2 screen) {
    // The flip is its own inverse: 0 becomes 1080 and 1080 becomes 0.
    return {screen.x, kCanvasRect.h - screen.y};
}

// Returns the topmost object under the point in this subtree, or nullptr. `parent` is the space
// the object is laid out in, built up on the way down so that no ancestor is resolved twice.
GameObject* HitIn(GameObject* object, const UISpace& parent, Vec2 canvasPoint) {
    if (!object->activeSelf() || object->IsDestroyed()) {
        return nullptr;
    }
    const CanvasGroup* group = object->GetComponent<CanvasGroup>();
    // A group that does not block raycasts takes its whole subtree out of the hit test, so taps
    // reach what lies behind.
    if (Usable(group) && !group->blocksRaycasts) {
        return nullptr;
    }
    // A canvas object keeps the space it was given; its own UIRect does not shift its children.
    // DrawTree does the same, and the two must agree for taps to land where things are drawn.
    UISpace space = object->GetComponent<Canvas>() != nullptr ? parent : parent.Child(*object);
    const auto& children = object->children();
    // Later children are drawn over earlier ones and over their parent, so they are asked first.
    // The parent's rectangle does not limit them: a child sticking out of it can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = HitIn(*it, space, canvasPoint)) {
            return hit;
        }
    }
    if (object->GetComponent<UIRect>() != nullptr && TakesTaps(*object) &&
        space.CanvasRect().Contains(canvasPoint)) {
        return object;
    }
    return nullptr;
}

// The nearest Button, Slider or PointerArea at or above `hit` within its canvas.
GameObject* HandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->parent()) {
        if (Usable(o->GetComponent<Button>()) || Usable(o->GetComponent<Slider>()) ||
            Usable(o->GetComponent<PointerArea>())) {
            return o;
        }
        // Tested after the handlers, so one on the canvas object itself still counts, but nothing
        // above it does.
        if (o->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

// `handler` must not be null. One enabled group with interactable off, anywhere up to the root, is
// enough to refuse; an inner group cannot turn it back on.
bool Interactable(GameObject* handler) {
    for (GameObject* o = handler; o != nullptr; o = o->parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (Usable(g) && !g->interactable) {
            return false;
        }
    }
    // An object may carry several handlers; one that is enabled but not interactable blocks them
    // all.
    if (auto* b = handler->GetComponent<Button>(); Usable(b) && !b->interactable) {
        return false;
    }
    if (auto* s = handler->GetComponent<Slider>(); Usable(s) && !s->interactable) {
        return false;
    }
    if (auto* p = handler->GetComponent<PointerArea>(); Usable(p) && !p->interactable) {
        return false;
    }
    return true;
}

// Every shortcut of the canvases, bottom first: in drawing order, as the taps see them.
void CollectShortcuts(GameObject* object, std::vector<KeyShortcut*>& out) {
    if (!object->activeSelf() || object->IsDestroyed()) {
        return;
    }
    if (auto* shortcut = object->GetComponent<KeyShortcut>(); Usable(shortcut)) {
        out.push_back(shortcut);
    }
    for (GameObject* child : object->children()) {
        CollectShortcuts(child, out);
    }
}

Color Faded(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

// Column 0, 1 or 2 for left, centre or right. Together with Valign this relies on the enumerators
// running row by row: MiddleRight is 5, so its column is 5 % 3 = 2 and its row 5 / 3 = 1.
int Halign(TextAlignment a) {
    return static_cast<int>(a) % 3;
}
int Valign(TextAlignment a) {
    return static_cast<int>(a) / 3;
}

// What one label needs to be rendered, in target pixels. The font name is a copy so that DrawText
// can swap it without touching the label; the pointers are borrowed for the duration of the draw.
// A wrapWidth of 0 breaks only at explicit newlines.
struct TextJob {
    FontLibrary* fonts;
    const Text* text;
    std::string font;
    int pixelSize;
    float wrapWidth;
};

// Renders the label in white, so that its colour and fades can be applied as a tint when drawn.
// The font stays owned by the library; the surface returned is the caller's, or nullptr when it
// cannot be created.
SDL_Surface* RenderTextSurface(const TextJob& job) {
    TTF_Font* f = job.fonts->Get(job.font, job.pixelSize);
    TextLayout layout =
        job.fonts->Layout(job.font, job.pixelSize, job.text->lineSpacing, job.wrapWidth, job.text->text());
    // As wide as the widest line, not the rectangle: the rest would be blended for nothing every frame.
    int surfaceW = std::max(layout.width, 1);
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, surfaceW, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) {
        return nullptr;
    }
    // Transparent white rather than transparent black, so that filtering at the glyph edges does
    // not mix in a dark fringe.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int h = Halign(job.text->alignment);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // An empty line has nothing to render but keeps its place, since each line's top comes
        // from its index.
        if (layout.lines[i].empty()) {
            continue;
        }
        SDL_Surface* line = TTF_RenderUTF8_Blended(f, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (line == nullptr) {
            continue;
        }
        // Lines do not overlap, so copying keeps the glyphs' own coverage as alpha.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        // In a surface 200 wide, a line of 120 starts at 0, 40 or 80 for left, centre or right.
        int x = h == 0 ? 0 : h == 1 ? (surfaceW - line->w) / 2 : surfaceW - line->w;
        SDL_Rect dst{x, static_cast<int>(i) * layout.lineSkip, line->w, line->h};
        SDL_BlitSurface(line, nullptr, out, &dst);
        SDL_FreeSurface(line);
    }
    return out;
}

}  // namespace

UISystem::UISystem(World& world, const EngineOptions& options)
    : world_(world),
      canvases_(world.Tracked<Canvas>()),
      fonts_(std::make_unique<FontLibrary>(world.resources().contentDir(), options.latinFont,
                                           options.cjkFont)) {}

// Defaulted here, where FontLibrary is a complete type and can be deleted.
UISystem::~UISystem() = default;

// Asks the canvases from the top one down and returns the first hit, which may be a plain picture
// or label with no handler. nullptr means the interface has nothing there that takes taps.
GameObject* UISystem::HitTest(Vec2 referencePoint) const {
    std::vector<Canvas*> canvases;
    SortedCanvases(canvases_, canvases);
    Vec2 p = ToCanvas(referencePoint);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (GameObject* hit = HitIn((*it)->gameObject(), UISpace{}, p)) {
            return hit;
        }
    }
    return nullptr;
}

// Returns true when the interface has used the event. Down picks the element, and the Move and Up
// that follow go to it wherever the pointer is by then.
bool UISystem::OnPointer(const PointerEvent& e) {
    GameObject* pressed = pressed_.Get();
    switch (e.type) {
        case PointerEvent::Type::Down: {
            GameObject* hit = HitTest(e.position);
            if (hit == nullptr) {
                return false;
            }
            GameObject* handler = HandlerOf(hit);
            pressed_ = ObjectHandle();
            // The tap is still used up: a picture or a disabled button shields what is behind it,
            // but with pressed_ empty the later Move and Up are not handled.
            if (handler == nullptr || !Interactable(handler)) {
                return true;
            }
            pressed_ = ObjectHandle(handler);
            if (auto* area = handler->GetComponent<PointerArea>(); Usable(area)) {
                area->PointerDown();
            }
            if (auto* slider = handler->GetComponent<Slider>(); Usable(slider)) {
                slider->DragTo(e.position);
            }
            return true;
        }
        case PointerEvent::Type::Move:
            if (pressed == nullptr) {
                return false;
            }
            // The slider follows even when the pointer leaves its rectangle, since DragTo clamps
            // to the ends. The move counts as used whether or not the pressed element is a slider.
            if (auto* slider = pressed->GetComponent<Slider>();
                Usable(slider) && pressed->activeInHierarchy()) {
                slider->DragTo(e.position);
            }
            return true;
        case PointerEvent::Type::Up: {
            if (pressed == nullptr) {
                return false;
            }
            // Cleared before any action list runs, so the press is already over for whatever those
            // actions do.
            pressed_ = ObjectHandle();
            // Only null is tested, not enabled: a press must be ended even if the area was
            // switched off meanwhile. PointerUp does nothing when the area is no longer pressed,
            // so onPointerUp does not run twice for one press.
            if (auto* area = pressed->GetComponent<PointerArea>(); area != nullptr) {
                area->PointerUp();
            }
            auto* button = pressed->GetComponent<Button>();
            // Tested again because the button may have been hidden or disabled since the press, or
            // by the PointerUp above.
            if (Usable(button) && pressed->activeInHierarchy() && Interactable(pressed)) {
                GameObject* hit = HitTest(e.position);
                // Sliding off before release cancels the click. Comparing handlers rather than hit
                // objects lets a press on a button's label end on its background.
                if (hit != nullptr && HandlerOf(hit) == pressed) {
                    button->Click();
                }
            }
            return true;
        }
    }
    return false;
}

// On key down, finds the topmost element that answers the key's action and treats it as tapped. On
// key up, ends the press that this key started; keys that only clicked a button were not recorded,
// so their release returns false.
bool UISystem::OnKey(const KeyEvent& e) {
    if (!e.down) {
        auto it = keyPresses_.find(e.name);
        if (it == keyPresses_.end()) {
            return false;
        }
        // Copied out first, because erasing the entry destroys it.
        const ObjectHandle held = it->second;
        keyPresses_.erase(it);
        // Two keys of one action (A and Left) hold the area until both are up.
        for (const auto& [key, element] : keyPresses_) {
            if (element == held) {
                return true;
            }
        }
        GameObject* object = held.Get();
        if (auto* area = object != nullptr ? object->GetComponent<PointerArea>() : nullptr) {
            area->PointerUp();
        }
        return true;
    }
    std::optional<InputAction> action = Input::ActionOf(e.name);
    if (!action) {
        return false;
    }
    std::vector<Canvas*> canvases;
    SortedCanvases(canvases_, canvases);
    std::vector<KeyShortcut*> shortcuts;
    for (Canvas* canvas : canvases) {
        CollectShortcuts(canvas->gameObject(), shortcuts);
    }
    // Collected bottom first, so walking backwards gives the topmost element the key.
    for (auto it = shortcuts.rbegin(); it != shortcuts.rend(); ++it) {
        GameObject* element = (*it)->gameObject();
        std::optional<Vec2> centre = ScreenPointOf(element);
        if (!(*it)->Answers(*action) || !centre) {
            continue;
        }
        GameObject* hit = HitTest(*centre);
        // The centre must lead back to this very element: with a dialog's picture over it, the hit
        // belongs to the dialog and the key is offered to the next shortcut down.
        if (hit == nullptr || HandlerOf(hit) != element || !Interactable(element)) {
            continue;
        }
        if (auto* area = element->GetComponent<PointerArea>(); Usable(area)) {
            // Stored by key name before the area's actions run, so that the release of this same
            // key finds the element.
            keyPresses_[e.name] = ObjectHandle(element);
            area->PointerDown();
        }
        if (auto* button = element->GetComponent<Button>(); Usable(button)) {
            button->Click();
        }
        return true;
    }
    return false;
}

// A graphic is listed once even if its fade is restarted while running; a second entry would
// advance it twice per frame and halve its duration.
void UISystem::NoteCrossFade(Graphic* graphic) {
    ComponentHandle<Graphic> handle(graphic);
    if (std::find(fading_.begin(), fading_.end(), handle) == fading_.end()) {
        fading_.push_back(handle);
    }
}

void UISystem::Animate(float dt, float realDt) {
    // A fade stands still while its object is off, and ends with its object.
    std::erase_if(fading_, [&](const ComponentHandle<Graphic>& handle) {
        Graphic* g = handle.Get();
        if (g == nullptr) {
            return true;
        }
        if (g->gameObject()->activeInHierarchy()) {
            g->AdvanceCrossFade(dt, realDt);
        }
        // Also drops a graphic whose fade was cut short by a CrossFadeAlpha with no duration.
        // Advancing runs no callbacks, so the list does not grow during this pass.
        return !g->IsCrossFading();
    });
}

// The centre of the element's rectangle, or nothing when it has no UIRect or no canvas at or above
// it. Whether the element is active is not checked here; OnKey learns that from its hit test.
std::optional<Vec2> UISystem::ScreenPointOf(GameObject* object) {
    if (object == nullptr || object->GetComponent<UIRect>() == nullptr) {
        return std::nullopt;
    }
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return object->GetComponent<UIRect>()->ScreenRect().Center();
        }
    }
    return std::nullopt;
}

namespace {

// What the drawing functions share for one DrawScreen call; the references are borrowed from the
// system and the renderer.
struct DrawContext {
    Renderer2D& r;
    FontLibrary& fonts;
    float scale;  // target pixels per reference pixel
    ViewRect view;
    std::string& key;  // kept by the system: building a label's cache key allocates nothing
};

// Appends `value` and a separator to `key` without allocating once `key` has grown.
template <class T>
void AppendKeyPart(std::string& key, T value) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    // If the number does not fit, only the separator is added. The separator keeps neighbouring
    // parts apart: without it, 1 then 23 and 12 then 3 would give the same key.
    key.append(digits, ec == std::errc() ? end : digits);
    key.push_back('\x1f');
}

void DrawImage(DrawContext& ctx, const Image& image, const Rect& rect, float alpha) {
    Color color = Faded(image.color(), alpha * image.crossFadeAlpha());
    if (color.a <= 0.0f) {
        return;
    }
    float x = ctx.view.x + rect.x * ctx.scale;
    // Flips to y down by measuring from the canvas top: a rectangle at y 100, 50 high, has its top
    // at 930 reference pixels, which is 465 at scale 0.5.
    float y = ctx.view.y + (kCanvasRect.h - rect.y - rect.h) * ctx.scale;
    float w = rect.w * ctx.scale;
    float h = rect.h * ctx.scale;
    const Sprite* sprite = image.sprite().get();
    if (sprite == nullptr) {
        ctx.r.FillRect(x, y, w, h, 0.0f, {}, color);
        return;
    }
    // A sprite without a size would divide by zero in the fit, so it is stretched instead.
    if (image.preserveAspect && sprite->pixelWidth() > 0 && sprite->pixelHeight() > 0) {
        // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 300 by 300 area gets
        // min(1.5, 3) = 1.5, is drawn at 300 by 150 and is moved down by 75.
        float fit = std::min(w / sprite->pixelWidth(), h / sprite->pixelHeight());
        float fw = sprite->pixelWidth() * fit;
        float fh = sprite->pixelHeight() * fit;
        x += (w - fw) * 0.5f;
        y += (h - fh) * 0.5f;
        w = fw;
        h = fh;
    }
    ctx.r.DrawSprite(*sprite, x, y, w, h, 0.0f, {}, false, false, color);
}

void DrawText(DrawContext& ctx, const Text& text, const Rect& rect, float alpha) {
    Color color = Faded(text.color(), alpha * text.crossFadeAlpha());
    if (color.a <= 0.0f || text.text().empty() || text.fontSize <= 0) {
        return;
    }
    // The font is opened at its size on the target, so text stays sharp at any canvas scale: size
    // 36 at scale 0.5 is rendered at 18 pixels, and never below 1.
    TextJob job{&ctx.fonts, &text, text.font,
                std::max(1, static_cast<int>(std::lround(text.fontSize * ctx.scale))),
                text.wrap ? rect.w * ctx.scale : 0.0f};
    std::string& key = ctx.key;
    // The key holds what shapes the pixels. Colour and vertical alignment are left out because
    // they are applied when drawing, so a fading label keeps its texture. Anything new that
    // changes the rendered surface must be added here.
    key.assign("text\x1f");
    key.append(job.font).push_back('\x1f');
    AppendKeyPart(key, job.pixelSize);
    AppendKeyPart(key, static_cast<int>(job.wrapWidth));
    AppendKeyPart(key, Halign(text.alignment));
    AppendKeyPart(key, text.lineSpacing);
    key.append(text.text());
    int tw = 0;
    int th = 0;
    SDL_Texture* texture = ctx.r.CachedTexture(
        key,
        [&job, &ctx, &text] {
            // A Latin label showing Japanese (after a language switch) falls back to the CJK font.
            if (job.font == "latin" && !ctx.fonts.Covers("latin", text.text())) {
                // The key was built with "latin" and stays so; it also contains the text, which
                // decides the fallback, so each key still stands for one result.
                job.font = "cjk";
            }
            return RenderTextSurface(job);
        },
        &tw, &th);
    if (texture == nullptr) {
        return;
    }
    float x = ctx.view.x + rect.x * ctx.scale;
    float top = ctx.view.y + (kCanvasRect.h - rect.y - rect.h) * ctx.scale;
    float h = rect.h * ctx.scale;
    float w = rect.w * ctx.scale;
    // Placed by the alignment; wider than the rectangle it overflows evenly, as labels do.
    int ha = Halign(text.alignment);
    // Centred text 400 wide in a rectangle of 300 starts 50 to the left of it; right-aligned text
    // starts 100 to the left.
    x += ha == 0 ? 0.0f : ha == 1 ? (w - tw) * 0.5f : w - tw;
    int va = Valign(text.alignment);
    float y = va == 0 ? top : va == 1 ? top + (h - th) * 0.5f : top + h - th;
    // Whole pixel positions at the texture's own size keep the glyphs from being resampled and
    // blurred.
    ctx.r.DrawTexture(texture, std::round(x), std::round(y), static_cast<float>(tw), static_cast<float>(th),
                      0.0f, {}, color);
}

// Draws an object, then its children over it. `alpha` is passed by value, so a group's opacity
// reaches its own subtree and not its siblings; groups of 0.5 inside 0.5 give 0.25.
void DrawTree(DrawContext& ctx, GameObject* object, const UISpace& parent, float alpha) {
    if (!object->activeSelf() || object->IsDestroyed()) {
        return;
    }
    if (const CanvasGroup* g = object->GetComponent<CanvasGroup>(); Usable(g)) {
        alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    }
    UISpace space = object->GetComponent<Canvas>() != nullptr ? parent : parent.Child(*object);
    if (object->GetComponent<UIRect>() != nullptr && alpha > 0.0f) {
        Rect rect = space.CanvasRect();
        // Components are drawn in the order the object holds them, so an Image listed before a
        // Text lies beneath it.
        for (const auto& c : object->components()) {
            if (!c->enabled()) {
                continue;
            }
            if (auto* image = dynamic_cast<const Image*>(c.get())) {
                DrawImage(ctx, *image, rect, alpha);
            } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
                DrawText(ctx, *text, rect, alpha);
            }
        }
    }
    for (GameObject* child : object->children()) {
        DrawTree(ctx, child, space, alpha);
    }
}

}  // namespace

void UISystem::DrawScreen(Renderer2D& renderer) {
    DrawContext ctx{renderer, *fonts_, renderer.view().Scale(), renderer.view(), textKey_};
    // drawOrder_ and textKey_ are members so that their memory is reused from frame to frame.
    SortedCanvases(canvases_, drawOrder_);
    for (Canvas* canvas : drawOrder_) {
        DrawTree(ctx, canvas->gameObject(), UISpace{}, 1.0f);
    }
}

// Adds the system to a world; Graphic::CrossFadeAlpha looks it up there to have its fades
// advanced.
TW_REGISTER_SYSTEM(Interface, 800, [](World& world, const EngineOptions& options) {
    world.AddSystem<UISystem>(world, options);
});

}  // namespace tw
