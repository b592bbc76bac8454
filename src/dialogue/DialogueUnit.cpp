/*
 * Binds the data's field names to a dialogue entry's two scripts and its checkpoint.
 */
#include "dialogue/DialogueUnit.h"

namespace tw {

void DialogueUnit::Reflect(StructBuilder<DialogueUnit>& b) {
    b.Field("textAssetENG", &DialogueUnit::textAssetENG);
    b.Field("textAssetJPN", &DialogueUnit::textAssetJPN);
    b.Field("checkpointToSave", &DialogueUnit::checkpointToSave);
}

}  // namespace tw
