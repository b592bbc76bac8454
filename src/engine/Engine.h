// The engine in one include for game code: objects, components, sequences, reflection, action
// lists and the World. Media modules have their own headers under src/engine/<module>.
#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
