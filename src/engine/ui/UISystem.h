// The interface system: routes pointer events to the canvases before the world's tap areas (a
// higher PointerPriority), advances cross-fades, and draws the canvases over the world.
//
// On a press it finds the topmost element under the pointer that receives taps: an Image or Text
// with raycastTarget, a Button, Slider or PointerArea, active and enabled, not under a CanvasGroup
// with blocksRaycasts false. The press is consumed even when that element does nothing; it goes to
// the nearest Button/Slider/PointerArea on the element or its ancestors if it (and every group
// above) is interactable. Moves drag a pressed slider; the release clicks a pressed button if the
// pointer is still over it and ends a press area's press.
#pragma once

#include <optional>

#include "engine/core/EngineSetup.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace tw {

class FontLibrary;
class Canvas;
class Graphic;

inline constexpr int kInterfacePointerPriority = 100;

class UISystem : public EngineSystem, public ScreenDrawSource {
public:
    // `world` must outlive the system; fonts come from the options' overrides or fontconfig.
    UISystem(World& world, const EngineOptions& options);
    ~UISystem() override;

    const char* Name() const override { return "interface"; }
    int PointerPriority() const override { return kInterfacePointerPriority; }
    bool OnPointer(const PointerEvent& e) override;
    void Animate(float dt, float realDt) override;
    // The centre of the object's UIRect in reference space, when it is an interface element.
    std::optional<Vec2> ScreenPointOf(GameObject* object) override;
    void DrawScreen(Renderer2D& renderer) override;

    // The topmost element under `referencePoint` that receives taps, or nullptr.
    GameObject* HitTest(Vec2 referencePoint) const;
    FontLibrary& fonts() { return *fonts_; }
    // A cross-fade started on `graphic`: it advances each frame until it ends.
    void NoteCrossFade(Graphic* graphic);

private:
    World& world_;
    ComponentList& canvases_;
    std::vector<Canvas*> drawOrder_;
    std::string textKey_;
    std::vector<ComponentHandle<Graphic>> fading_;
    std::unique_ptr<FontLibrary> fonts_;
    ObjectHandle pressed_;  // the handler object of the current press
};

}  // namespace tw
