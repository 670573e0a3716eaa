#pragma once

#include <functional>
#include <map>
#include <vector>

#include "events/GraphRewardsGroup.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {
class ElasticScrollRect;
}  // namespace hw::ui

namespace hw::events {

class GraphRewardPointView;
class GraphRewardView;

// The reward track of the event result: a row of numbered reward cards with the one this result pays
// marked, claimed as the popup opens. During the track's cool-down it shows the time left instead and
// pays once the time is up while the popup is still open. The row scrolls sideways: with energy a window
// of five cards around the position whose drag is held inside the window and springs back to the card
// paid; without energy the whole list, scrolled freely within its ends.
class GraphRewardsViewController : public platform::Component {
  public:
    static constexpr float kClaimAnimationDelay = 0.02f;
    static constexpr float kSliderDelay = 0.5f;
    static constexpr float kSliderDuration = 0.5f;
    static constexpr float kScrollDuration = 0.5f;

    // Authored.
    float maxScrollBounds = 0.25f;
    ui::ElasticScrollRect* elasticScrollRect = nullptr;  // beside the scroll view of rewardsRoot
    platform::RectTransform* rewardsRoot = nullptr;      // the row's scroll view
    platform::RectTransform* timerRoot = nullptr;        // shown during the cool-down
    platform::RectTransform* rewardViewsRoot = nullptr;  // the cards: the scroll view's content
    platform::RectTransform* pointViewsRoot = nullptr;   // the numbered points
    platform::Text* rewardTimerLabel = nullptr;
    platform::Image* slider =
        nullptr;  // the progress line over the whole row, filled up to the current point
    platform::RectTransform* root = nullptr;
    platform::HorizontalLayoutGroup* rowLayout = nullptr;  // on rewardViewsRoot: inset and spacing
    float cardWidth = 200.0f;
    // The templates of one card and one point, built under the given row.
    std::function<GraphRewardView*(platform::Transform& row)> cardTemplate;
    std::function<GraphRewardPointView*(platform::Transform& row)> pointTemplate;

    // Fills the track for the person of this result and pays its reward (or starts the countdown).
    void Initialize(int personId);
    void StopTimer();
    void ChangeActivity(bool isActive);

    // The position on the track counted within this process (point numbers keep growing).
    static int LastPosition() { return lastPosition_; }
    // The cards and points shown, by track position (tests).
    const std::map<int, GraphRewardView*>& CardsByPosition() const { return cardsByPosition_; }
    const std::map<int, GraphRewardPointView*>& PointsByPosition() const { return pointsByPosition_; }
    bool HasClaimed() const { return claimedReward_; }
    // Forgets the process-wide counters (tests that start a "process" again).
    static void ResetCountersForTests() {
        totalClaimedOffset_ = 0;
        lastRelativeIndex_ = -1;
        lastPosition_ = -1;
    }

  protected:
    void OnDestroy() override;

  private:
    void HandleRewards();
    void StartCountdown(float secondsLeft);
    void LayOut(int position, bool windowed);
    void Mark(int position);
    void AnimateTo(int position);
    void ShowReceived(int position);
    void Claim(int position, bool energyOn);
    GraphRewardView* CardAt(int slot);
    GraphRewardPointView* PointAt(int slot);
    float PointX(int position) const;
    // The scroll position that centres the card (0..1; 0 while the row fits its view).
    float CardScrollPosition(int position, bool wholeList) const;
    void ScrollTo(int position, bool energyOn);
    platform::ScrollRect* Scroll() const;
    float RowSpacing() const;
    float RowLeftInset() const;

    static inline int totalClaimedOffset_ = 0;
    static inline int lastRelativeIndex_ = -1;
    static inline int lastPosition_ = -1;

    int personId_ = -1;
    bool claimedReward_ = false;
    int claimedRewardIndex_ = -1;
    std::vector<GraphRewardsGroup::RewardData> lastGroup_;
    std::vector<GraphRewardView*> cards_;
    std::vector<GraphRewardPointView*> points_;
    std::map<int, GraphRewardView*> cardsByPosition_;
    std::map<int, GraphRewardPointView*> pointsByPosition_;
    platform::Disposable timer_;
    int secondsLeft_ = 0;
    int lastLaidOut_ = -1;  // the position of the row's last card
};

}  // namespace hw::events
