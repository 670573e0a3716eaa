/*
 * Plays one list of graphs, in order or shuffled for each pass, with a single count of completions
 * that the whole household shares. The count is kept in the preferences and read anew on each
 * call, so the group holds no progress in memory. TryGetGraphForPerson only looks at the graph the
 * count points to; MarkGraphCompleted moves the count on.
 */
#include "events/selection/CommonCategoryGroup.h"

#include <algorithm>
#include <limits>

#include "core/house/HouseIndexContainer.h"
#include "events/graph/BaseGraph.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {

CommonCategoryGroup::CommonCategoryGroup(std::shared_ptr<const CommonCategoryData> data)
    : data_(std::move(data)) {
    // The other methods use data_ without a test, so a null asset is replaced by an empty one that
    // has no graphs.
    if (!data_) data_ = std::make_shared<CommonCategoryData>();
}

void CommonCategoryGroup::Initialize() {
    // Graphs not read yet are initialised when the list is first read.
    for (const auto& graph : data_->graphs.Loaded())
        if (graph) graph->Initialize();
}

void CommonCategoryGroup::Dispose() {
    // Going through Loaded() keeps the disposal from first loading graphs that still wait as
    // names.
    for (const auto& graph : data_->graphs.Loaded())
        if (graph) graph->Dispose();
}

std::string CommonCategoryGroup::ProgressKey() const {
    return platform::Format(kProgressKeyFormat, std::string(EnumName(data_->ActionCategoryType)));
}

int CommonCategoryGroup::Progress() const {
    // A negative stored count would index before the list; it counts as no progress.
    return std::max(0, platform::Preferences::Current().GetInt(ProgressKey(), 0));
}

bool CommonCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    const int count = static_cast<int>(data_->graphs.Get().size());
    if (count == 0) {
        platform::Log::Error("[Categories] " + data_->ActionCategoryName + " has no graphs");
        return false;
    }
    const int progress = Progress();
    // The quotient is the pass and seeds the shuffle; the remainder is the place within it. With 5
    // graphs, progress 12 is place 2 of pass 2. The seed stays the same from progress 10 to 14, so
    // repeated calls see one order and each place comes up once, and at 15 a new order starts.
    const std::shared_ptr<BaseGraph> candidate =
        data_->categorySelectionType == CategorySelectionType::Random
            ? ShuffleList(progress / count, data_->graphs.Get())[static_cast<std::size_t>(progress % count)]
            : data_->graphs.Get()[static_cast<std::size_t>(progress % count)];
    // A refused candidate is not skipped: the count stays, and the same place is offered to the
    // next person asked.
    if (!candidate || !candidate->CanProcess(personId)) return false;
    graph = candidate;
    return true;
}

void CommonCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) {
    (void)personId;
    (void)graph;
    int progress = Progress();
    const int count = static_cast<int>(data_->graphs.Get().size());
    // At the limit of 2147483647 with 5 graphs, the remainder is 2 and the new count 3, so the
    // next place follows as usual, though a shuffled list starts again from the seed of pass 0.
    if (progress < std::numeric_limits<int>::max()) {
        ++progress;
    } else if (count > 0) {
        // A count stored at the limit goes on from the same place in the list instead of overflowing.
        progress = progress % count + 1;
    }
    platform::Preferences::Current().SetInt(ProgressKey(), progress);
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordNarrative(EnumName(data_->ActionCategoryType), "",
                                   core::HouseIndexContainer::Instance().HouseIndex(), progress);
}

void CommonCategoryGroup::SetupLose() {
    // Deleting comes first, so the key exists afterwards with the value 0.
    platform::Preferences::Current().DeleteKey(ProgressKey());
    platform::Preferences::Current().SetInt(ProgressKey(), 0);
}

}  // namespace hw::events
