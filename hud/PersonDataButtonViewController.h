#pragma once

#include <functional>
#include <memory>

#include "core/hud/IPersonStatsVisual.h"
#include "people/household/IPersonDataButton.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/UiEvent.h"

namespace hw::core {
class IGraphActivity;
class UIButtonManager;
}  // namespace hw::core
namespace hw::life {
class SelectInteractivePersonController;
}
namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
class PeopleCurrentClothContainer;
class PersonIconDrawController;
}  // namespace hw::people
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::work {
class WorkTasksController;
}
namespace hw::ui {
class BasePopup;
class GameScreen;
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

class PersonDataButtonView;

// The HUD person button's presenter: it shows the selected person's first name, age and happiness, keeps
// them current, and opens the person choice on a tap. One per house scene.
class PersonDataButtonViewController final : public people::IPersonDataButton,
                                             public core::IPersonStatsVisual,
                                             public platform::IDisposable {
  public:
    using Inject = platform::Deps<ui::ScreenManager, core::IGraphActivity, work::WorkTasksController,
                                  people::PeopleCurrentClothContainer, people::HousePeopleContainer,
                                  people::AllPeopleDataContainer, people::PersonIconDrawController,
                                  ui::PopupManager, core::UIButtonManager, progression::TrophyRoadController,
                                  life::SelectInteractivePersonController>;

    // The size of the portrait texture.
    static constexpr platform::Vector2 kPreviewSize{150, 150};

    PersonDataButtonViewController(std::shared_ptr<ui::ScreenManager> screenManager,
                                   std::shared_ptr<core::IGraphActivity> graphs,
                                   std::shared_ptr<work::WorkTasksController> workTasks,
                                   std::shared_ptr<people::PeopleCurrentClothContainer> clothes,
                                   std::shared_ptr<people::HousePeopleContainer> housePeople,
                                   std::shared_ptr<people::AllPeopleDataContainer> allPeople,
                                   std::shared_ptr<people::PersonIconDrawController> portraits,
                                   std::shared_ptr<ui::PopupManager> popupManager,
                                   std::shared_ptr<core::UIButtonManager> buttons,
                                   std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                   std::shared_ptr<life::SelectInteractivePersonController> selection);
    ~PersonDataButtonViewController() override;
    PersonDataButtonViewController(const PersonDataButtonViewController&) = delete;
    PersonDataButtonViewController& operator=(const PersonDataButtonViewController&) = delete;

    static PersonDataButtonViewController* Instance() { return instance_; }

    // Binds the widget; once, before the household is loaded, so the first person shows when selected.
    void Setup();
    void Dispose() override;
    // The selected person again, redrawn.
    void ForceReDrawPerson() override { ShowActivePerson(true); }
    bool ShowsPerson(const people::Person& person) const override;
    // The selected person's first name and age.
    void RefreshPersonStats() override;
    // A stat reward's icons fly into the button (the event reward track's stat cards).
    void AddStatVisual(core::StatType statType, int addStats, platform::Vector3 fromUiPoint) override;
    // The tap: the click feedback, then the person choice over a hidden HUD (nothing while another scene
    // popup is open). showCallback runs once the choice is open.
    void OpenPopup(std::function<void()> showCallback = nullptr);

    PersonDataButtonView* View() const { return view_.Get(); }
    // The scene popup the tap opens: the person info popup, found at Setup unless set before.
    ui::BasePopup* selectPersonPopup = nullptr;

  private:
    void ShowActivePerson(bool forceRedraw);
    void DrawPortrait(int personId, bool forceRedraw);
    void RefreshHappiness();
    int ActivePersonId() const;

    static inline PersonDataButtonViewController* instance_ = nullptr;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<core::IGraphActivity> graphs_;
    std::shared_ptr<work::WorkTasksController> workTasks_;
    std::shared_ptr<people::PeopleCurrentClothContainer> clothes_;
    platform::WeakRef<people::HousePeopleContainer> housePeople_;
    std::shared_ptr<people::AllPeopleDataContainer> allPeople_;
    platform::WeakRef<people::PersonIconDrawController> portraits_;
    platform::WeakRef<ui::PopupManager> popupManager_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::WeakRef<life::SelectInteractivePersonController> selection_;

    platform::WeakRef<ui::GameScreen> gameScreen_;
    platform::WeakRef<PersonDataButtonView> view_;
    platform::UiEvent<>::ListenerId clickListener_{};
    platform::EngineEvent<>::Id selectListener_{};
    platform::EngineEvent<int>::Id loseJobListener_{};
    platform::EngineEvent<int>::Id clothesListener_{};
    bool bound_ = false;
    platform::CompositeDisposable disposables_;
    platform::Disposable personSaves_;             // the save event of the person shown last
    platform::CompositeDisposable portraitSteps_;  // the picture next frame, the stop the frame after
};

}  // namespace hw::hud
