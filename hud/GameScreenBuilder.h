#pragma once

namespace hw::platform {
class ContainerBuilder;
class Transform;
}  // namespace hw::platform

namespace hw::ui {
class GameScreen;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

// The HUD as the persistent UI hierarchy holds it, laid out for a 1080x1920 portrait screen:
//
//   GameScreen                  root canvas (sorting order 0) with the GameScreen view and its fade
//     Money                     MoneyView: Label ("$1500"), Icon, Change, Fly, Shop (button, Plus)
//     HardCurrency              HardCurrencyView: Label ("0"), Icon, Fly, Shop (button, Plus); below Money
//     Energy                    EnergyView: Label ("50 / 50"), Icon, Timer (refill countdown), Change,
//                               Fly, Evaporate, Shop (button, Plus)
//     Settings                  OpenSettingsButtonView with its Button and OpenSettingsButtonViewController;
//                               below Energy
//     EventButton               the Go button: StartEventButtonView, StartEventButtonViewController and
//                               StartEventButtonEnergyView on one object with its Button; Label, Day,
//                               Cost (Available/Unavailable with the cost), Legacy, Rewards
//                               (Active/Waiting badges), DatePanel (EventButtonDateController)
//     PersonButton              PersonDataButtonView: the selected person's Portrait, Name, Age and
//                               Happiness bar, Fly (stat icons); top centre
//     ToolTip                   the HUD's one tooltip (UIToolTipView): Background, Text, four arrows;
//                               hidden until a hint shows
//
// Money sits top-left, energy top-right, the Go button bottom-centre; nothing overlaps a button, so a tap
// at any button's centre reaches it. The screen object starts inactive: the house flow (and the first-time
// sequence, the farm HUD) shows it with ScreenManager::ShowScreen<GameScreen>(). `parent` must not be on a
// canvas, so that the screen is a root canvas and its paths start at "GameScreen".
//
// Wiring, in the order the scopes do it:
//  - The global container registers the ScreenManager (BuildScreenManager) as a scene component and the
//    event button's and the settings button's injected components through RegisterGameScreenComponents;
//    building the container calls their Construct (ScreenManager::Construct publishes Instance).
//    EventButtonDateController needs no injection: it finds the day clock through
//    DaySystemController::Instance() when enabled.
//  - MoneyViewController, HardCurrencyViewController and EnergyViewController are plain controllers, not
//  scene objects: the house
//    scope's HUD module and the farm scope's currency module register them (single), and their HUD entry
//    points call EnergyViewController::Initialize() then MoneyViewController::Initialize() (the house once
//    the current house has loaded, the farm at once). Both take their view from the game screen when they
//    are constructed, so the screen must be registered on the ScreenManager before.
//  - The house flow then calls ScreenManager::ShowScreen<GameScreen>(); the HUD rule (GameScreen's
//    ShowViews/HideViews, FullScreenPopupBehavior on the scene popups) takes over from there.
ui::GameScreen& BuildGameScreen(platform::Transform& parent);

// The screen list of the UI: a "ScreenManager" object under `parent` listing the game screen.
ui::ScreenManager& BuildScreenManager(platform::Transform& parent, ui::GameScreen& gameScreen);

// Registers the game screen's components that take services through Construct (the Go button's view,
// controller and cost display) as given components of the container being built.
void RegisterGameScreenComponents(platform::ContainerBuilder& builder, ui::GameScreen& gameScreen);

}  // namespace hw::hud
