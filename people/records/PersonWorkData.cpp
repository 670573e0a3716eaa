/*
 * Renders the job record as labelled lines, with both enums passed through EnumText and the two
 * numbers printed as they are.
 */
#include "people/records/PersonWorkData.h"

#include "people/records/EnumText.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

std::string PersonWorkData::ToString() const {
    return platform::Format("workType: {0}\nworkLevel: {1}\nworkStatusType: {2}\nstatusScoreCount: {3}",
                            EnumText(workType), workLevel, EnumText(workStatusType), statusScoreCount);
}

}  // namespace hw::people
