#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/selection/BaseCategoryData.h"
#include "events/selection/DataCategoryGroup.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Subscription.h"

namespace hw::core {
class IDayClock;
}

namespace hw::events {

// The hot category: an offer event first, then, once the category is open, its graphs in a loop.
struct HotCategoryData : BaseCategoryData {
    std::string_view KindName() const override { return "HotCategoryData"; }
    CategoryGraphList* GraphList() override { return &graphs; }
    int rvQuestionRepeatDaysCount = 0;  // days until a declined offer comes back
    std::shared_ptr<BaseGraph> offerGraph;
    CategoryGraphList graphs;
};

// Where the hot category stands: the offer is due, it was declined and waits, or the category is open.
enum class HotGraphState : std::int32_t { RvOffer = 0, RvCooldown = 1, Open = 2 };

// "HotCategoryData".
struct HotGraphData {
    HotGraphState graphState = HotGraphState::RvOffer;
    int rvQuestionDay = 0;  // the day from which a declined offer is due again
};
HW_JSON_RECORD(HotGraphData, graphState, rvQuestionDay)

// Serves married couples only. The offer event invites the couple to open the category; declined, it
// comes back after the data's number of days. Once open (the hot offer was taken, or an event opened it)
// the couple plays the graphs in a loop, on a level the partners share.
class HotCategoryGroup : public DataCategoryGroup<HotCategoryData> {
  public:
    static constexpr const char* kPrefsKey = "HotCategoryData";

    // hotOfferPurchased: the hot offer's taken flag, which replays its value; none while the offers are
    // not played (the category then opens only through an event).
    explicit HotCategoryGroup(std::shared_ptr<const HotCategoryData> data,
                              platform::Observable<bool> hotOfferPurchased = {});
    ~HotCategoryGroup() override;

    void Initialize() override;
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Save() override;
    void Dispose() override;
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override;

    bool IsOpen() const { return graphData_.graphState == HotGraphState::Open; }
    // Opens the category for good and saves (the hot offer taken, or an event's unlock).
    void SetUnlocked();
    const HotGraphData& GraphData() const { return graphData_; }

  private:
    // A declined offer is due again from its day on.
    void RefreshCheck();
    void StopListening();

    platform::Observable<bool> hotOfferPurchased_;
    HotGraphData graphData_;
    platform::Subscription purchaseDisposable_;
    platform::EngineEvent<>::Id refreshId_ = 0;
    core::IDayClock* clock_ = nullptr;
};

}  // namespace hw::events
