#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/LocalizedString.h"
#include "progression/daily_login/DailyLoginRewardData.h"

namespace hw::platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::progression {

// One day of the login calendar: its number, icon and reward, in the look of a claimed day, the day to
// claim now or a day still to come.
class DailyLoginRewardView : public platform::Component {
  public:
    // Authored.
    platform::Text* dayNumberLabel = nullptr;
    platform::Image* iconImage = nullptr;
    platform::Text* rewardLabel = nullptr;
    platform::Color moneyRewardColor{0.2f, 0.6f, 0.2f, 1};
    platform::Color statsRewardColor{0.2f, 0.4f, 0.8f, 1};
    platform::CanvasGroup* canvasGroup = nullptr;
    std::vector<platform::GameObject*> claimedObjects;
    std::vector<platform::GameObject*> currentObjects;
    std::vector<platform::GameObject*> nextObjects;
    platform::LocalizedString localizedDayNumber;

    void Initialize(const DailyLoginRewardData& data, const std::string& sprite, std::int32_t dayNumber);
    void SetupProgressState(std::int32_t dayNumber, std::int32_t currentDayNumber);
    void SetupAvailableReward();

  private:
    static void SetShown(const std::vector<platform::GameObject*>& objects, bool shown);
    void SetScale(float scale);
};

}  // namespace hw::progression
