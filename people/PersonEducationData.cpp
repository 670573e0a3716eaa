/*
 * Renders the record as two labelled lines, the type through EnumText and the level as it is.
 */
#include "people/PersonEducationData.h"

#include "people/EnumText.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

std::string PersonEducationData::ToString() const {
    return platform::Format("educationType: {0}\neducationLevel: {1}", EnumText(educationType),
                            educationLevel);
}

}  // namespace hw::people
