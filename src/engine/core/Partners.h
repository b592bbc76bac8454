// Partners a component cannot work without, found by tag when it is created (the interface hub, the
// inventory, the sound player). A missing one is a content error naming the scene, the asking object
// and what it looked for, instead of a crash at the first use.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace tw {

// The problem to report for `asker` (its scene's file, its object, its type) with `message`.
ContentProblem PartnerProblem(const Component& asker, const std::string& message);

// The T on the first active object tagged `tag`; throws ContentError when there is none.
template <class T>
T& RequirePartner(const Component& asker, const std::string& tag) {
    GameObject* object = asker.FindWithTag(tag);
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr) {
        throw ContentError(PartnerProblem(asker, "needs an active object tagged \"" + tag + "\" carrying " +
                                                     TypeRegistry::Instance().Get<T>().name));
    }
    return *found;
}

}  // namespace tw
