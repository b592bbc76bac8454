// The input of one frame: touch and mouse as one primary pointer, keys of a keyboard and buttons of
// a game controller by name, and whether the game is in the foreground. The window (or a script)
// queues events; the World hands them out in the next frame's input phase, in the order they came.
//
// Pointer positions are in the interface's reference space: 1920 x 1080 pixels, origin at the
// top-left of the letterboxed game view, y downwards.
//
// Keys are named as the window names them: keyboard keys by their place on the keyboard ("Left",
// "A", "Escape", "Space", "Return", "F1"), so A and D sit under the left hand on any layout;
// controller buttons as "Pad A", "Pad B", "Pad Start", "Pad Left", "Pad Right" (the D-pad) and
// "Pad Stick Left", "Pad Stick Right" (the left stick pushed past half-way).
#pragma once

#include <optional>
#include <set>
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

struct KeyEvent {
    std::string name;
    bool down = true;
};

// What the keys are for, so that the interface binds a button to "Pause" rather than to every key
// and controller button that pauses. Each key belongs to at most one action.
enum class InputAction {
    Left,    // Left arrow, A, the D-pad's and the stick's left
    Right,   // Right arrow, D, the D-pad's and the stick's right
    Accept,  // Space, Return, the keypad's Enter, controller A
    Pause,   // Escape, a phone's back key, controller Start
    Back,    // controller B
};

class Input {
public:
    // Queues a pointer event; handled in the next frame's input phase.
    void Push(PointerEvent e) { queue_.push_back(e); }

    // The pointer went down this frame / came up this frame / is held.
    bool PressedThisFrame() const { return pressedThisFrame_; }
    bool ReleasedThisFrame() const { return releasedThisFrame_; }
    bool Held() const { return held_; }
    // The latest pointer position, and where it went down this frame (valid when PressedThisFrame).
    Vec2 Position() const { return position_; }
    Vec2 PressPosition() const { return pressPosition_; }

    // Queues a key going down or up. A key that goes down while held, or up while not held, is
    // ignored (key repeat, a release whose press went elsewhere).
    void PushKey(std::string name, bool down) { keyQueue_.push_back({std::move(name), down}); }
    // Queues a key struck once: down and up again within the same frame.
    void PushKey(const std::string& name) {
        PushKey(name, true);
        PushKey(name, false);
    }
    // The key went down during this frame; it is held until its release arrives.
    bool KeyPressedThisFrame(std::string_view name) const;
    bool KeyHeld(std::string_view name) const { return held(name); }
    // This frame's key events, in the order they came.
    const std::vector<KeyEvent>& KeyEvents() const { return keysThisFrame_; }
    // The action a key serves, if any.
    static std::optional<InputAction> ActionOf(std::string_view key);
    // Whether any key of the action is held.
    bool ActionHeld(InputAction action) const;

    // Queues a change of the game's place on screen: false when it goes to the background (its
    // window loses focus or is minimised, a phone puts it away), true when it comes back.
    void PushForeground(bool foreground) { foregroundQueue_.push_back(foreground); }
    // Whether the game is in the background, as of this frame's input phase.
    bool inBackground() const { return background_; }
    // The change of this frame, if the game went to the background (true) or came back (false).
    std::optional<bool> BackgroundChangedThisFrame() const { return backgroundChanged_; }

    // Called by the World: starts a frame (key and foreground events take effect) and hands out the
    // queued pointer events in order.
    std::vector<PointerEvent> BeginFrame();
    void Apply(const PointerEvent& e);

private:
    bool held(std::string_view name) const { return keysHeld_.find(name) != keysHeld_.end(); }

    std::vector<PointerEvent> queue_;
    std::vector<KeyEvent> keyQueue_;
    std::vector<KeyEvent> keysThisFrame_;
    std::set<std::string, std::less<>> keysHeld_;
    std::vector<bool> foregroundQueue_;
    bool background_ = false;
    std::optional<bool> backgroundChanged_;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool held_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
};

}  // namespace tw
