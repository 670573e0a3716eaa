#pragma once

#include "progression/ITrophyRoadHudPort.h"

namespace hw::progression {

class TrophyRoadButtonView;

// How the trophy road drives the HUD's button without knowing the HUD: every call finds the button on
// the game screen. Without a button nothing is shown, but a fly-in's callback still runs: the earner's
// own continuation hangs on it.
class TrophyRoadButtonHudAdapter final : public ITrophyRoadHudPort {
  public:
    void AddScoreVisual(platform::Vector3 pos, std::int32_t addScore, bool isScene,
                        std::function<void()> callback) override;
    void SetNotificationActivity(std::int32_t count) override;
    void UpdateProgress(std::int32_t minScore, std::int32_t maxScore, std::int32_t currentScore,
                        std::function<void()> callback) override;

  private:
    static TrophyRoadButtonView* Button();
};

}  // namespace hw::progression
