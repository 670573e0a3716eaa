#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/economy/StatItemsApplier.h"
#include "core/house/IP2PActionsController.h"
#include "life/interaction/ActionMenuView.h"
#include "life/interaction/ActionTooltip.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Subject.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/views/RadialSegmentButtonLayout.h"

namespace hw::people {
class Person;
}

namespace hw::life {

class BaseCustomP2PActionController;
class ChaseFullyAnimatedInteractiveObjectSetup;
class ChaseInteractiveObjectSetup;
class SexInteractiveObjectSetup;
struct P2PActionsSettings;

// The house's person-to-person actions: a tap on a person other than the controlled one opens a menu of
// actions around them (first, making them the controlled one); the chosen action runs between the tapped
// person (object) and the controlled one (subject). It also knows who takes part in one, and can start a
// pair of people on their own.
class P2PActionsController : public core::IP2PActionsController {
  public:
    using Inject = platform::Deps<services::AnalyticsController, core::StatItemsApplier>;
    using Handle = std::shared_ptr<platform::IDisposable>;

    struct ActivationTouch {
        people::Person* person = nullptr;
        bool isBusyPerson = false;
    };

    // Without actions (tests that only follow the taps).
    P2PActionsController();
    P2PActionsController(std::shared_ptr<services::AnalyticsController> analytics,
                         std::shared_ptr<core::StatItemsApplier> statItemsApplier);
    // The actions from the settings, each handed the applier.
    P2PActionsController(std::shared_ptr<services::AnalyticsController> analytics,
                         std::shared_ptr<core::StatItemsApplier> statItemsApplier,
                         const P2PActionsSettings& settings);
    ~P2PActionsController() override;
    P2PActionsController(const P2PActionsController&) = delete;
    P2PActionsController& operator=(const P2PActionsController&) = delete;

    static P2PActionsController* Instance() { return instance_; }

    // Cancels every running player action.
    void DisposePeopleActions() override;

    // A tap on a person; busy when the selected or the tapped person cannot take part now.
    virtual void HandleActivationTouch(people::Person* clickedPerson, bool isBusyPerson);
    virtual bool IsPersonInPlayerP2PAction(const people::Person* person) const;
    bool IsPersonInP2PSimulation(const people::Person* person) const;

    bool TryInitiateP2PSimulation(people::Person& initiator);
    void ActivateP2PSimulation(BaseCustomP2PActionController& controller, people::Person& objectPerson,
                               people::Person& subjectPerson);
    void InterruptP2PSimulation(const people::Person* interruptedPerson);

    // The menu is open.
    bool IsMenuOpen() const { return menu_.IsOpen(); }
    // The open menu's button of an entry (0: the select-person one); nullptr when none.
    platform::Button* MenuButton(std::size_t index) const;
    // The open menu's select-person entry, for the tutorial's hand; nullptr while no menu is open.
    platform::Button* GetSelectPersonActionViewForTutorial() const;
    const std::vector<std::unique_ptr<BaseCustomP2PActionController>>& Controllers() const {
        return controllers_;
    }
    const ActionTooltip& Tooltip() const { return tooltip_; }

    // The places of the house's actions as they appear and go (each action kind follows its own kind).
    platform::Subject<SexInteractiveObjectSetup*>& SpawnedSexInteractiveObjectSetupSubject() {
        return sexSpawned_;
    }
    platform::Subject<SexInteractiveObjectSetup*>& DespawnedSexInteractiveObjectSetupSubject() {
        return sexDespawned_;
    }
    platform::Subject<ChaseInteractiveObjectSetup*>& SpawnedChaseInteractiveObjectSetupSubject() {
        return chaseSpawned_;
    }
    platform::Subject<ChaseInteractiveObjectSetup*>& DespawnedChaseInteractiveObjectSetupSubject() {
        return chaseDespawned_;
    }
    platform::Subject<ChaseFullyAnimatedInteractiveObjectSetup*>&
    SpawnedChaseFullyAnimatedInteractiveObjectSetupSubject() {
        return animatedSpawned_;
    }
    platform::Subject<ChaseFullyAnimatedInteractiveObjectSetup*>&
    DespawnedChaseFullyAnimatedInteractiveObjectSetupSubject() {
        return animatedDespawned_;
    }

    // The last tap handed over.
    const std::optional<ActivationTouch>& LastActivationTouch() const { return lastActivationTouch_; }

    // Fisher-Yates from the end, on the engine's generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

  private:
    struct Entry {
        BaseCustomP2PActionController* action = nullptr;
        bool inactive = false;
    };
    struct PlayerAction {
        Handle handle;
        std::shared_ptr<bool> ended;
    };

    std::vector<Entry> GetAvailableActionData(const people::Person& clickedPerson,
                                              const people::Person& activePerson, bool isBusyPerson) const;
    void Press(std::size_t index);
    void Finish(BaseCustomP2PActionController* action);

    static inline P2PActionsController* instance_ = nullptr;

    std::shared_ptr<services::AnalyticsController> analytics_;
    std::unique_ptr<BaseCustomP2PActionController> selectPersonController_;
    std::vector<std::unique_ptr<BaseCustomP2PActionController>> controllers_;
    ui::RadialSegmentButtonLayout layout_{ui::RadialSegmentLayoutSettings{}};

    ActionMenuView menu_;
    ActionTooltip tooltip_;
    std::vector<Entry> entries_;
    std::vector<platform::Button*> buttons_;
    platform::WeakRef<people::Person> clickedPerson_;
    platform::WeakRef<people::Person> subjectPerson_;
    platform::Vector3 cameraPosition_;
    platform::CompositeDisposable cancelWatches_;

    std::vector<PlayerAction> playerActions_;
    std::set<const people::Person*> peopleInPlayerP2PAction_;
    std::map<const people::Person*, std::pair<const people::Person*, Handle>> peopleInP2PSimulation_;
    std::optional<ActivationTouch> lastActivationTouch_;
    platform::Subject<SexInteractiveObjectSetup*> sexSpawned_, sexDespawned_;
    platform::Subject<ChaseInteractiveObjectSetup*> chaseSpawned_, chaseDespawned_;
    platform::Subject<ChaseFullyAnimatedInteractiveObjectSetup*> animatedSpawned_, animatedDespawned_;
};

}  // namespace hw::life
