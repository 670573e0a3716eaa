/*
 * Renders the childhood level as text; level 3 reads "childHoodLevel: 3".
 */
#include "people/records/PersonChildHoodData.h"

#include "platform/runtime/TextFormat.h"

namespace hw::people {

std::string PersonChildHoodData::ToString() const {
    return platform::Format("childHoodLevel: {0}", childHoodLevel);
}

}  // namespace hw::people
