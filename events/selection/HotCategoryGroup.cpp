/*
 * Runs the category as a small state machine kept in the preferences: RvOffer serves the offer
 * graph, RvCooldown serves nothing, and Open serves the listed graphs by the person's hotLevel.
 * Initialize loads the state and then listens to the day clock, which ends a cooldown, and to the
 * purchase flag, which opens the category. MarkGraphCompleted either raises the couple's level or
 * starts the cooldown, depending on the state at that moment.
 */
#include "events/selection/HotCategoryGroup.h"

#include "core/model/RelationshipType.h"
#include "core/time/IDayClock.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/StoredPerson.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {

HotCategoryGroup::HotCategoryGroup(std::shared_ptr<const HotCategoryData> data,
                                   platform::Observable<bool> hotOfferPurchased)
    : DataCategoryGroup(std::move(data)), hotOfferPurchased_(std::move(hotOfferPurchased)) {}

HotCategoryGroup::~HotCategoryGroup() {
    StopListening();
}

// Runs from the destructor, Dispose and Initialize, so it may be called repeatedly: with clock_
// cleared, a second call removes nothing. The handlers capture this and must not outlive the
// group.
void HotCategoryGroup::StopListening() {
    // The clock may have gone first: it withdraws itself then.
    if (clock_ != nullptr && core::IDayClock::Current() == clock_) clock_->OnRefresh().Remove(refreshId_);
    clock_ = nullptr;
    purchaseDisposable_.Dispose();
}

void HotCategoryGroup::Initialize() {
    if (data_->offerGraph) data_->offerGraph->Initialize();
    for (const auto& graph : data_->graphs.Loaded())
        if (graph) graph->Initialize();
    auto& prefs = platform::Preferences::Current();
    // Defaults come first, so without a stored record the offer is due. A failed parse returns to
    // them too, instead of keeping a half-read record.
    graphData_ = {};
    if (prefs.HasKey(kPrefsKey) &&
        !platform::TryParse(prefs.GetString(kPrefsKey), graphData_, nullptr, kPrefsKey))
        graphData_ = {};
    const int state = static_cast<int>(graphData_.graphState);
    // A number outside the enum would match no case in the switches below, and no graph would be
    // served. A stored 7, for example, becomes RvOffer with day 0.
    if (state < static_cast<int>(HotGraphState::RvOffer) || state > static_cast<int>(HotGraphState::Open)) {
        platform::Log::Warning("[HotCategory] Unknown stored state " + std::to_string(state) +
                               "; the offer is due");
        graphData_ = {};
    }
    // Drops the registrations of an earlier Initialize, which would otherwise leave a second
    // refresh handler behind.
    StopListening();
    if ((clock_ = core::IDayClock::Current()) != nullptr)
        refreshId_ = clock_->OnRefresh().Add([this] { RefreshCheck(); });
    // The stored cooldown may have run out already, so it is checked now and not just at the next
    // refresh.
    RefreshCheck();
    // The flag replays its value on subscribing, so this can open the category at once; graphData_
    // must be loaded by then. The IsOpen check spares a second save when it is open already.
    purchaseDisposable_ = hotOfferPurchased_.Subscribe([this](bool purchased) {
        if (purchased && !IsOpen()) SetUnlocked();
    });
}

// With rvQuestionDay 12, day 11 changes nothing and day 12 makes the offer due and saves it.
// Without a clock the cooldown stays.
void HotCategoryGroup::RefreshCheck() {
    const core::IDayClock* clock = core::IDayClock::Current();
    if (graphData_.graphState != HotGraphState::RvCooldown || clock == nullptr ||
        clock->DayNumber() < graphData_.rvQuestionDay)
        return;
    graphData_.graphState = HotGraphState::RvOffer;
    Save();
}

void HotCategoryGroup::SetUnlocked() {
    graphData_.graphState = HotGraphState::Open;
    Save();
}

bool HotCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person || person->personRealtionshipData->relationshipType != core::RelationshipType::Married)
        return false;
    std::shared_ptr<BaseGraph> candidate;
    switch (graphData_.graphState) {
        case HotGraphState::RvCooldown:
            return false;
        case HotGraphState::RvOffer:
            candidate = data_->offerGraph;
            break;
        case HotGraphState::Open: {
            const auto& graphs = data_->graphs.Get();
            // The modulo below would divide by zero on an empty list.
            if (graphs.empty()) return false;
            const int count = static_cast<int>(graphs.size());
            const int level = person->personRealtionshipData->hotLevel;
            // Wraps the level into the list, negative values included: with 3 graphs, level 4
            // gives index 1 and level -1 gives index 2.
            candidate = graphs[static_cast<std::size_t>(((level % count) + count) % count)];
            break;
        }
    }
    if (!candidate || !candidate->CanProcess(personId)) return false;
    graph = std::move(candidate);
    return true;
}

void HotCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>&) {
    switch (graphData_.graphState) {
        case HotGraphState::Open: {
            const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
            if (!person) return;
            // The level is not wrapped here; it keeps counting, and TryGetGraphForPerson wraps it
            // when picking.
            const int level = ++person->personRealtionshipData->hotLevel;
            RecordNarrativeStep(EnumName(data_->ActionCategoryType), "", level);
            const int partnerId = person->personConnectPeopleData->partnerId;
            if (const std::shared_ptr<people::AllPersonData> partner = StoredPerson(partnerId)) {
                // The partner takes this level instead of counting up its own, so differing levels
                // meet: a new 5 here replaces a 3 there.
                partner->personRealtionshipData->hotLevel = level;
                SaveStoredPerson(partnerId, partner);
            }
            return;
        }
        case HotGraphState::RvOffer: {
            // Declined (a taken offer has opened the category already): it comes back after its days.
            const core::IDayClock* clock = core::IDayClock::Current();
            graphData_.graphState = HotGraphState::RvCooldown;
            // Declined on day 10 with 3 days to wait, the offer is due from day 13; without a
            // clock the count starts at day 0. This branch changes only the members, which reach
            // the preferences with the next Save.
            graphData_.rvQuestionDay = (clock ? clock->DayNumber() : 0) + data_->rvQuestionRepeatDaysCount;
            return;
        }
        // TryGetGraphForPerson hands out nothing during the cooldown, so a completion arriving in
        // this state is unexpected.
        case HotGraphState::RvCooldown:
            platform::Log::Error("Unknown HotCategory graph state");
            return;
    }
}

void HotCategoryGroup::Save() {
    platform::Preferences::Current().SetString(kPrefsKey, platform::Dump(graphData_));
}

void HotCategoryGroup::Dispose() {
    StopListening();
    if (data_->offerGraph) data_->offerGraph->Dispose();
    for (const auto& graph : data_->graphs.Loaded())
        if (graph) graph->Dispose();
}

// The offer graph comes first, if there is one, followed by the full list read through Get().
std::vector<std::shared_ptr<BaseGraph>> HotCategoryGroup::ReferencedGraphs() const {
    std::vector<std::shared_ptr<BaseGraph>> all;
    if (data_->offerGraph) all.push_back(data_->offerGraph);
    for (const auto& graph : data_->graphs.Get()) all.push_back(graph);
    return all;
}

}  // namespace hw::events
