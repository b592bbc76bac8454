// The kinds of interface group that fade with the hub's events, and the hub's event type.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Reflection.h"

namespace tw {

// An event of the interface hub: no arguments, no result.
using CanvasAction = std::function<void()>;

enum class UIType : int32_t {
    ChooseType = 0,  // not set: the group does nothing
    PlayerController = 1,
    Dialogue = 2,
    Inventory = 3,
    GenericText = 4,
    HintButton = 5,
};

template <>
struct EnumNames<UIType> {
    static std::span<const EnumEntry<UIType>> Entries();
};

}  // namespace tw
