/*
 * Forwards score visuals, the notification count and progress to the trophy road button on the
 * game screen. The button is looked up anew on each call, so no pointer is kept that could outlast
 * the screen.
 */
#include "progression/trophy_road/TrophyRoadButtonHudAdapter.h"

#include "progression/trophy_road/TrophyRoadButtonView.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::progression {

// Null when the manager, the screen or the view is absent, which is why callers test the result.
TrophyRoadButtonView* TrophyRoadButtonHudAdapter::Button() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
    return screen ? screen->GetView<TrophyRoadButtonView>() : nullptr;
}

void TrophyRoadButtonHudAdapter::AddScoreVisual(platform::Vector3 pos, std::int32_t addScore, bool isScene,
                                                std::function<void()> callback) {
    // With no button there is no visual to wait for, so the callback runs at once and the caller's
    // next step still happens.
    if (TrophyRoadButtonView* button = Button())
        button->AddScoreVisual(pos, addScore, isScene, std::move(callback));
    else if (callback)
        callback();
}

void TrophyRoadButtonHudAdapter::SetNotificationActivity(std::int32_t count) {
    if (TrophyRoadButtonView* button = Button()) button->SetNotificationActivity(count);
}

void TrophyRoadButtonHudAdapter::UpdateProgress(std::int32_t minScore, std::int32_t maxScore,
                                                std::int32_t currentScore, std::function<void()> callback) {
    if (TrophyRoadButtonView* button = Button())
        button->UpdateProgress(minScore, maxScore, currentScore, std::move(callback));
}

}  // namespace hw::progression
