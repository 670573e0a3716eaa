/*
 * Chooses the group for a data asset by trying the known data types in turn and handing the asset
 * to the first that fits. Create does not call Initialize on the group; that is left to whoever
 * receives it. A new kind of asset needs a branch here, or it ends in the logged error.
 */
#include "events/selection/CategoryGroupFactory.h"

#include <string>

#include "events/selection/BaseCategoryData.h"
#include "events/selection/ChildHoodCategoryGroup.h"
#include "events/selection/CommonCategoryGroup.h"
#include "events/selection/DangerCategoryGroup.h"
#include "events/selection/EducationCategoryGroup.h"
#include "events/selection/HotCategoryGroup.h"
#include "events/selection/QuizCategoryGroup.h"
#include "events/selection/RelationshipCategoryGroup.h"
#include "events/selection/WorkCategoryGroup.h"
#include "platform/runtime/Log.h"

namespace hw::events {

std::shared_ptr<BaseCategoryGroup> CategoryGroupFactory::Create(
    const std::shared_ptr<BaseCategoryData>& data) const {
    // The cast tests the object's real type, not KindName(), and gives null for null data as well.
    // Should one of these data types come to derive from another, the derived one has to be tested
    // first, since the cast to its base would match too.
    if (auto common = std::dynamic_pointer_cast<CommonCategoryData>(data))
        return std::make_shared<CommonCategoryGroup>(std::move(common));
    if (auto danger = std::dynamic_pointer_cast<DangerCategoryData>(data))
        return std::make_shared<DangerCategoryGroup>(std::move(danger));
    if (auto hot = std::dynamic_pointer_cast<HotCategoryData>(data))
        return std::make_shared<HotCategoryGroup>(std::move(hot));
    if (auto quiz = std::dynamic_pointer_cast<QuizCategoryData>(data))
        return std::make_shared<QuizCategoryGroup>(std::move(quiz));
    if (auto childHood = std::dynamic_pointer_cast<ChildHoodCategoryData>(data))
        return std::make_shared<ChildHoodCategoryGroup>(std::move(childHood));
    if (auto education = std::dynamic_pointer_cast<EducationCategoryData>(data))
        return std::make_shared<EducationCategoryGroup>(std::move(education));
    if (auto relationship = std::dynamic_pointer_cast<RelationshipCategoryData>(data))
        return std::make_shared<RelationshipCategoryGroup>(std::move(relationship));
    if (auto work = std::dynamic_pointer_cast<WorkCategoryData>(data))
        return std::make_shared<WorkCategoryGroup>(std::move(work));
    // Reached by a null asset as well as by a kind without a branch; data is tested before
    // KindName() is called, so a null asset is logged as (none).
    platform::Log::Error("[Categories] No category group for the data asset " +
                         std::string(data ? data->KindName() : std::string_view("(none)")));
    return nullptr;
}

}  // namespace hw::events
