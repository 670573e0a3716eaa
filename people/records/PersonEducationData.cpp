/*
 * Renders the schooling record as text, one labelled field per line; the saved form comes from
 * HW_JSON_RECORD instead.
 */
#include "people/records/PersonEducationData.h"

#include "people/records/EnumText.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

std::string PersonEducationData::ToString() const {
    return platform::Format("educationType: {0}\neducationLevel: {1}", EnumText(educationType),
                            educationLevel);
}

}  // namespace hw::people
