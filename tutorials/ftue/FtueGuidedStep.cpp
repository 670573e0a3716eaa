/*
 * Gives first-time steps their common frame: Activate stores the callback, brings up the game
 * screen's HUD and starts Play, and Done clears the guide and runs the callback. The helpers in
 * between work through the step's guide; their waits for a free house and for an event to start
 * are bounded, so the step goes on even if neither comes.
 */
#include "tutorials/ftue/FtueGuidedStep.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "core/hud/IGameScreenHudOrchestrator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiQuery.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::tutorials {

FtueGuidedStep::FtueGuidedStep(std::string name, std::shared_ptr<platform::IObjectResolver> scene)
    : name_(name), guide_(std::move(name)), scene_(std::move(scene)) {}

void FtueGuidedStep::Activate(std::function<void()> callback) {
    // A wait left from an earlier activation is dropped here, so it cannot act on this one.
    guide_.Cancel();
    callback_ = std::move(callback);
    ShowHud();
    Play();
}

void FtueGuidedStep::Done() {
    guide_.Cancel();
    // exchange empties callback_ before the call, so a second Done does nothing, and a callback
    // that activates this step again keeps its new one.
    if (auto callback = std::exchange(callback_, nullptr)) callback();
}

void FtueGuidedStep::ShowHud() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    if (screens == nullptr) return;
    ui::GameScreen* gameScreen = screens->GetScreen<ui::GameScreen>();
    if (gameScreen == nullptr) return;
    if (screens->CurrentScreen() != gameScreen) screens->ShowScreen<ui::GameScreen>();
    // A step that begins over a popup (the trophy road's close) leaves the HUD as the popup has it.
    if (const ui::PopupManager* popups = ui::PopupManager::Instance();
        popups && popups->HasActivePopup().Value())
        return;
    if (auto hud = Find<core::IGameScreenHudOrchestrator>()) hud->ApplyHouseLocationHud(true);
    gameScreen->ShowViews(true, true);
}

bool FtueGuidedStep::IsShown(const std::string& path) {
    platform::GameObject* node = platform::UiQuery::Find(path);
    return node && node->activeInHierarchy();
}

void FtueGuidedStep::WhenHouseIsFree(std::function<void()> then) {
    guide_.WaitFor(
        [] {
            const ui::PopupManager* popups = ui::PopupManager::Instance();
            return !core::IGraphActivity::IsActive() && !(popups && popups->HasActivePopup().Value());
        },
        kFreeHouseSeconds, std::move(then));
}

void FtueGuidedStep::PointAtEventButton(const std::string& textKey, std::function<void()> then) {
    guide_.PointAt(kEventButton, FtueGuide::Pointer::Hand, textKey, [this, then = std::move(then)]() mutable {
        // Without a press there is no event to wait for. After one, the step still waits for a
        // graph to become active, as the press alone does not show that the event has begun.
        if (!guide_.WasPressed()) {
            then();
            return;
        }
        guide_.WaitFor([] { return core::IGraphActivity::IsActive(); }, kEventStartSeconds, std::move(then));
    });
}

void FtueGuidedStep::PointAtStoryGoal(const std::string& textKey) {
    WhenHouseIsFree([this, textKey] {
        // The target is chosen after the wait, since the claim button may appear or go while the
        // house is busy.
        guide_.PointAt(StoryGoalTarget(), FtueGuide::Pointer::Hand, textKey, [this] { Done(); });
    });
}

std::string FtueGuidedStep::StoryGoalTarget() {
    platform::GameObject* claim = platform::UiQuery::Find(kStoryGoalClaim);
    return claim && claim->activeInHierarchy() ? kStoryGoalClaim : kStoryGoalFocus;
}

}  // namespace hw::tutorials
