// Touch and mouse as one primary pointer. Positions are in the interface's reference space: 1920 x
// 1080 pixels, origin at the top-left of the letterboxed game view, y downwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace tw {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vec2 position;
};

class Input {
public:
    // Queues an event from the window or a script; handled in the next frame's input phase.
    void Push(PointerEvent e) { queue_.push_back(e); }

    // The pointer went down this frame / came up this frame / is held.
    bool PressedThisFrame() const { return pressedThisFrame_; }
    bool ReleasedThisFrame() const { return releasedThisFrame_; }
    bool Held() const { return held_; }
    // The latest pointer position, and where it went down this frame (valid when PressedThisFrame).
    Vec2 Position() const { return position_; }
    Vec2 PressPosition() const { return pressPosition_; }

    // Keys of a desktop keyboard, by the window's key name ("F1", "Escape", "A"): queued by the
    // window, pressed during the next frame. For developer keys only; the game is played by touch.
    void PushKey(std::string name) { keyQueue_.push_back(std::move(name)); }
    bool KeyPressedThisFrame(std::string_view name) const;

    // Called by the World: starts a frame and hands out the queued events in order.
    std::vector<PointerEvent> BeginFrame();
    void Apply(const PointerEvent& e);

private:
    std::vector<PointerEvent> queue_;
    std::vector<std::string> keyQueue_;
    std::vector<std::string> keysThisFrame_;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool held_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
};

}  // namespace tw
