#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class RectTransform;
class ScrollRect;
}  // namespace hw::platform

namespace hw::progression {

class TrophyRoadPointView;

// Where a recycled list takes its point views from and gives them back to.
class IRecycledPointSource {
  public:
    virtual ~IRecycledPointSource() = default;
    virtual TrophyRoadPointView* GetPointView(std::int32_t index) = 0;
    virtual void TakePointViewToPool(TrophyRoadPointView* view, std::int32_t index) = 0;
    virtual void SetupPointView(TrophyRoadPointView& view, std::int32_t index) = 0;
};

// The window of live point views over the trophy road's steps: from the scroll position it works out
// which steps are near the viewport, takes views for them and gives back those that left it.
class RecycledList : public platform::Component {
  public:
    // Authored.
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* content = nullptr;
    platform::RectTransform* canvas = nullptr;  // its height enters the scroll targets
    float itemHeight = 416;
    float spacing = 0;

    void Awake() override;
    void OnDestroy() override;

    void SetSource(IRecycledPointSource* source) { source_ = source; }
    void RefreshWindow(std::int32_t visibleCount, std::int32_t totalCount);
    // Makes the window end at that step (never past the last point).
    void ForceScroll(std::int32_t index);
    // The content position that shows the step.
    platform::Vector3 GetPointViewElementPosition(std::int32_t index) const;
    TrophyRoadPointView* TryGetElement(std::int32_t index) const;
    // The live view of the highest reached point, or nullptr.
    TrophyRoadPointView* TryGetCurrentPointView(
        const std::vector<core::TrophyRoadRewardItem>& catalogue) const;
    void SetCurrentTrophyScoreProvider(std::function<std::int32_t()> provider) {
        getCurrentTrophyScore_ = std::move(provider);
    }
    void ReleaseAllLiveToPool();
    const std::map<std::int32_t, TrophyRoadPointView*>& Live() const { return live_; }
    std::int32_t TotalCount() const { return totalCount_; }

  private:
    void OnScroll();
    void EnsureRange(std::int32_t first, std::int32_t last);
    void SetViewPosition(TrophyRoadPointView& view, std::int32_t index) const;
    static void Name(TrophyRoadPointView& view, const std::string& step);
    void Release(TrophyRoadPointView& view, std::int32_t index);

    float stride_ = 416;
    std::int32_t totalCount_ = 0;
    std::int32_t visibleCount_ = 1;
    std::map<std::int32_t, TrophyRoadPointView*> live_;
    std::function<std::int32_t()> getCurrentTrophyScore_;
    IRecycledPointSource* source_ = nullptr;
    platform::UiEvent<platform::Vector2>::ListenerId scrollListener_{};
    bool listening_ = false;
    std::vector<std::int32_t> toRelease_;
};

}  // namespace hw::progression
