/*
 * Declares the steps that play the farm tutorial's phases, one class per phase. Phase() names the
 * phase a step plays, and Run starts it and takes the callback for its end. Steps built on
 * FarmTutorialStep run a coroutine under a token from the base's own source and reach the shared
 * guidance through the toolkit. Services arrive as shared pointers through the constructor, in the
 * order the Inject alias lists them. The numbers in the class comments differ from those in the
 * enum names: phase 5 is Phase4Part1Replanting, and phase 9 is Phase7Conclusion.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "farm/orders/tutorial/FarmTutorialController.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
// Forward declarations are enough here: these types appear only as pointers, references and
// template arguments. A std::shared_ptr can be held and destroyed while its type is incomplete,
// because its deleter is fixed when it is created.
class IObjectResolver;
class RectTransform;
class Transform;
class Tween;
}  // namespace hw::platform

namespace hw::farm {

class FarmTutorialOrdersUiGate;
class FarmTutorialToolkit;
class IFarmTutorialAllowedTargets;
class IFarmTutorialTimerSkipPresentation;
class IHudOrderViewProvider;
class IInventoryService;
class IPlotActionMenuProvider;
class IPlotClickAction;
class LocationView;
class OrdersPickupService;
class OrdersPoolService;
class PickupViewController;
class PlotEntity;
class PlotUnlockProgressionService;
class PlotsRegistry;
class SetupGrowObjectPopupController;
class UnlockedGrowObjectsSaveService;

// A step that plays its phase as one sequence on the frame loop. Leaving the farm cancels the sequence;
// the next visit replays the saved phase.
class FarmTutorialStep : public IFarmTutorialPhaseStep, public platform::IDisposable {
  public:
    ~FarmTutorialStep() override;
    // Cancels the running sequence: the farm's scope ends.
    void Dispose() override;
    // A copy would be a second step driving the same toolkit and guidance, so copying is ruled
    // out.
    FarmTutorialStep(const FarmTutorialStep&) = delete;
    FarmTutorialStep& operator=(const FarmTutorialStep&) = delete;

  protected:
    // The toolkit must not be null: Toolkit() dereferences it unchecked.
    explicit FarmTutorialStep(std::shared_ptr<FarmTutorialToolkit> toolkit) : toolkit_(std::move(toolkit)) {}
    // The token of the step's sequences; cancelled when the step goes with the farm.
    platform::CancellationToken Token() const { return source_.Token(); }
    // The reference holds as long as the step does, since toolkit_ shares ownership. A coroutine
    // that keeps it across waits relies on the step staying alive.
    FarmTutorialToolkit& Toolkit() const { return *toolkit_; }

    std::shared_ptr<FarmTutorialToolkit> toolkit_;

  private:
    // Private, so derived steps can hand out tokens but not cancel the source themselves.
    // Sequences started by repeated Run calls share it and are cancelled together.
    platform::CancellationTokenSource source_;
};

// Phase 1: the welcome popup, the first order card, and the first plot's ripe crop harvested.
class FarmTutorialPhase1Step final : public FarmTutorialStep {
  public:
    using Inject =
        platform::Deps<FarmTutorialToolkit, LocationView, PlotsRegistry, PlotUnlockProgressionService,
                       IHudOrderViewProvider, IPlotActionMenuProvider>;
    // The parameters follow the Inject list type for type; a new dependency has to be added to
    // both, in the same place.
    FarmTutorialPhase1Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                           std::shared_ptr<LocationView> location, std::shared_ptr<PlotsRegistry> plots,
                           std::shared_ptr<PlotUnlockProgressionService> unlocks,
                           std::shared_ptr<IHudOrderViewProvider> orders,
                           std::shared_ptr<IPlotActionMenuProvider> menus);
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase1FirstOrder; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    // Both parameters are taken by value, so they are kept in the coroutine frame. References
    // would dangle once Run returned, while the sequence was still waiting.
    platform::Task<> Sequence(std::function<void()> onPhaseComplete, platform::CancellationToken token);

    std::shared_ptr<LocationView> location_;
    std::shared_ptr<PlotsRegistry> plots_;
    std::shared_ptr<PlotUnlockProgressionService> unlocks_;
    std::shared_ptr<IHudOrderViewProvider> orders_;
    std::shared_ptr<IPlotActionMenuProvider> menus_;
};

// Phase 3: from the tutorial order's card to the board, its slot and the send button.
class FarmTutorialPhase3Part1Step final : public FarmTutorialStep {
  public:
    using Inject =
        platform::Deps<FarmTutorialToolkit, LocationView, IHudOrderViewProvider, FarmTutorialOrdersUiGate>;
    // The gate is also a dependency of the next step, FarmTutorialPhase3Part2Step.
    FarmTutorialPhase3Part1Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                std::shared_ptr<LocationView> location,
                                std::shared_ptr<IHudOrderViewProvider> orders,
                                std::shared_ptr<FarmTutorialOrdersUiGate> gate);
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase3Part1OrderFulfillment; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    platform::Task<> Sequence(std::function<void()> onPhaseComplete, platform::CancellationToken token);

    std::shared_ptr<LocationView> location_;
    std::shared_ptr<IHudOrderViewProvider> orders_;
    std::shared_ptr<FarmTutorialOrdersUiGate> gate_;
};

// Phase 4: the truck comes back with the tutorial order's reward and is tapped to collect it.
class FarmTutorialPhase3Part2Step final : public FarmTutorialStep {
  public:
    using Inject = platform::Deps<FarmTutorialToolkit, PickupViewController, OrdersPickupService,
                                  FarmTutorialOrdersUiGate>;
    FarmTutorialPhase3Part2Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                std::shared_ptr<PickupViewController> truck,
                                std::shared_ptr<OrdersPickupService> pickup,
                                std::shared_ptr<FarmTutorialOrdersUiGate> gate);
    // This step holds a listener registration besides its sequence, and so declares its own
    // destructor and Dispose over the base's.
    ~FarmTutorialPhase3Part2Step() override;
    void Dispose() override;
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase3Part2DeliveryCollection; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    // Declared only by name, so its layout stays out of this header; std::shared_ptr works with
    // the incomplete type.
    struct RunState;
    // Sequence and OnArrived each take their own share of the run state, so it lasts until the
    // last of its holders is done.
    platform::Task<> Sequence(std::shared_ptr<RunState> run, platform::CancellationToken token);
    platform::Task<> OnArrived(std::shared_ptr<RunState> run, platform::CancellationToken token);
    void Finish(const std::shared_ptr<RunState>& run);
    void Unsubscribe();

    std::shared_ptr<PickupViewController> truck_;
    std::shared_ptr<OrdersPickupService> pickup_;
    std::shared_ptr<FarmTutorialOrdersUiGate> gate_;
    // The listener's id is kept apart from the flag below, so whether the step is subscribed need
    // not be read from the id's value.
    std::uint64_t truckListener_ = 0;
    bool subscribed_ = false;
};

// Phase 5: the emptied first plot planted again from the seed popup.
class FarmTutorialPhase4Part1Step final : public FarmTutorialStep {
  public:
    using Inject = platform::Deps<FarmTutorialToolkit, PlotsRegistry, IPlotActionMenuProvider,
                                  IFarmTutorialAllowedTargets, SetupGrowObjectPopupController,
                                  std::vector<std::shared_ptr<IPlotClickAction>>>;
    // actions is the list of registered plot click actions; the constructor searches it for the
    // one that sets up a grow object, and a list without it is accepted.
    FarmTutorialPhase4Part1Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                std::shared_ptr<PlotsRegistry> plots,
                                std::shared_ptr<IPlotActionMenuProvider> menus,
                                std::shared_ptr<IFarmTutorialAllowedTargets> allowed,
                                std::shared_ptr<SetupGrowObjectPopupController> seeds,
                                std::vector<std::shared_ptr<IPlotClickAction>> actions);
    // The destructor and Dispose both stop the hand's slide, so it ends whichever comes first.
    ~FarmTutorialPhase4Part1Step() override;
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase4Part1Replanting; }
    // Also called by the phase 6 step with a callback of its own, so the end of this run does not
    // always mean that the tutorial moves to the next phase.
    void Run(std::function<void()> onPhaseComplete) override;
    void Dispose() override;

    // The first plot by id (registry order on ties) that is not locked; none without one.
    static std::shared_ptr<PlotEntity> FirstUnlockedPlot(const PlotsRegistry* plots);

  private:
    platform::Task<> Sequence(std::function<void()> onPhaseComplete, platform::CancellationToken token);
    // False covers a plot that has gone, a missing button and the timeouts. A plot planted but
    // gone before the end gives false as well.
    platform::Task<bool> Replant(std::weak_ptr<PlotEntity> plot, platform::CancellationToken token);
    // The hand's slide from the seed to the plot, over and over; killing it puts the hand's point back.
    void StartHandSlide(platform::Transform* handTarget, const PlotEntity& plot);
    // Can be called at any time, with or without a slide running.
    void KillHandSlide();

    std::shared_ptr<PlotsRegistry> plots_;
    std::shared_ptr<IPlotActionMenuProvider> menus_;
    std::shared_ptr<IFarmTutorialAllowedTargets> allowed_;
    std::shared_ptr<SetupGrowObjectPopupController> seeds_;
    // Does not own: it points at an element of actions_, which must keep that element for as long
    // as this is used. Null when no action matched.
    IPlotClickAction* setupGrowObjectAction_ = nullptr;
    std::vector<std::shared_ptr<IPlotClickAction>> actions_;
    std::shared_ptr<platform::Tween> firstViewTween_;
    // Weak, because the target belongs to the popup's UI, which can be destroyed during the slide.
    platform::WeakRef<platform::RectTransform> slidingTarget_;
    // Meaningful only while slidingTarget_ is set: the anchored position the target is put back
    // to.
    platform::Vector2 slidingTargetHome_;
};

// Phase 6: the grow timer skipped for free; an empty plot is planted first (phase 5 again).
class FarmTutorialPhase4Part2Step final : public FarmTutorialStep {
  public:
    using Inject = platform::Deps<FarmTutorialToolkit, PlotsRegistry, IFarmTutorialAllowedTargets,
                                  FarmTutorialPhase4Part1Step, IFarmTutorialTimerSkipPresentation,
                                  FarmTutorialController>;
    // runner comes in as a shared pointer but is stored weakly, so this step does not keep the
    // controller alive.
    FarmTutorialPhase4Part2Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                std::shared_ptr<PlotsRegistry> plots,
                                std::shared_ptr<IFarmTutorialAllowedTargets> allowed,
                                std::shared_ptr<FarmTutorialPhase4Part1Step> planting,
                                std::shared_ptr<IFarmTutorialTimerSkipPresentation> freeSkip,
                                std::shared_ptr<FarmTutorialController> runner);
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase4Part2TimeSkip; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    platform::Task<> Sequence(std::function<void()> onPhaseComplete, platform::CancellationToken token);
    // Takes down the phase's guidance, closes the skip popup if it is open and turns the free skip
    // off. Called before onPhaseComplete.
    void Finalize();

    std::shared_ptr<PlotsRegistry> plots_;
    std::shared_ptr<IFarmTutorialAllowedTargets> allowed_;
    // The planting step itself, run from here when the plot turns out to be empty. With null, an
    // empty plot is only waited on until the timeout, and the phase then completes.
    std::shared_ptr<FarmTutorialPhase4Part1Step> planting_;
    std::shared_ptr<IFarmTutorialTimerSkipPresentation> freeSkip_;
    // Locked at the moment of use; if the controller has gone, the restart after planting is
    // dropped.
    std::weak_ptr<FarmTutorialController> runner_;
};

// Phase 7: one free potato into the barn, once per tutorial.
class FarmTutorialPhase5SellHarvestGrantPotatoStep final : public IFarmTutorialPhaseStep {
  public:
    using Inject = platform::Deps<IInventoryService>;
    // Built straight on the phase interface, without FarmTutorialStep: it has no toolkit, token or
    // Dispose, only the inventory it is given.
    explicit FarmTutorialPhase5SellHarvestGrantPotatoStep(std::shared_ptr<IInventoryService> barn)
        : barn_(std::move(barn)) {}
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase5SellHarvestGrantPotato; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    std::shared_ptr<IInventoryService> barn_;
};

// Phase 8: the barn opened from its widget and one crop sold.
class FarmTutorialPhase6SellHarvestBarnAndSellStep final : public FarmTutorialStep {
  public:
    // Public constants, so code outside the class can refer to the exact text. The "phase 6" in it
    // follows the enum name, Phase6SellHarvestBarnAndSell, not the 8 of the class comment.
    static constexpr const char* kStorageTimeoutWarning =
        "[Farm tutorial phase 6] User did not open storage in time, completing phase...";
    static constexpr const char* kStorageMissingWarning =
        "[Farm tutorial phase 6] Storage popup was not available, completing phase...";

    using Inject = platform::Deps<FarmTutorialToolkit, LocationView, IFarmTutorialAllowedTargets,
                                  IInventoryService, UnlockedGrowObjectsSaveService>;
    FarmTutorialPhase6SellHarvestBarnAndSellStep(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                                 std::shared_ptr<LocationView> location,
                                                 std::shared_ptr<IFarmTutorialAllowedTargets> allowed,
                                                 std::shared_ptr<IInventoryService> barn,
                                                 std::shared_ptr<UnlockedGrowObjectsSaveService> unlocked);
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase6SellHarvestBarnAndSell; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    platform::Task<> Sequence(std::function<void()> onPhaseComplete, platform::CancellationToken token);
    void Finalize();

    std::shared_ptr<LocationView> location_;
    std::shared_ptr<IFarmTutorialAllowedTargets> allowed_;
    std::shared_ptr<IInventoryService> barn_;
    std::shared_ptr<UnlockedGrowObjectsSaveService> unlocked_;
};

// Phase 9: the closing popup, then the tutorial saved as completed and the pools' normal cycles started.
class FarmTutorialPhase7Step final : public FarmTutorialStep {
  public:
    using Inject = platform::Deps<FarmTutorialToolkit, OrdersPoolService>;
    // Defined inline although OrdersPoolService is incomplete here: moving a std::shared_ptr does
    // not need the full type.
    FarmTutorialPhase7Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                           std::shared_ptr<OrdersPoolService> pool)
        : FarmTutorialStep(std::move(toolkit)), pool_(std::move(pool)) {}
    FarmTutorialPhase Phase() const override { return FarmTutorialPhase::Phase7Conclusion; }
    void Run(std::function<void()> onPhaseComplete) override;

  private:
    platform::Task<> Sequence(std::function<void()> onPhaseComplete, platform::CancellationToken token);

    std::shared_ptr<OrdersPoolService> pool_;
};

}  // namespace hw::farm
