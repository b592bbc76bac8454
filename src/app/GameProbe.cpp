#include "app/GameProbe.h"

#include "engine/Engine.h"

namespace tw {

GameProbe MakeGameProbe(World& /*world*/) {
    return GameProbe{};
}

}  // namespace tw
