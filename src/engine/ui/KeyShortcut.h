// Keys for an interface element: when a key of one of `actions` goes down (see Input for which
// keys and controller buttons serve each action), the element's Button clicks, or its PointerArea
// is pressed until that key comes up. Only when a tap at the element's centre would reach it now:
// it is active, nothing covers it, its groups take taps and it is interactable. So a key does what
// a tap on the element would, with the same guards, and nothing while the element is hidden.
// When several elements answer a key, the topmost one takes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Reflection.h"

namespace tw {

template <>
struct EnumNames<InputAction> {
    static std::span<const EnumEntry<InputAction>> Entries();
};

class KeyShortcut : public Component {
public:
    std::vector<InputAction> actions;

    bool Answers(InputAction action) const;
};

}  // namespace tw
