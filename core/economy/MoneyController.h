#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/economy/MoneyChangedEvent.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"

namespace hw::services {
class AnalyticsController;
}

namespace hw::core {

// The soft-currency balance: saved on every committed change, published as change events for the HUD
// and reported to analytics. Spending is adding a negative amount and is never refused. Money of a
// running scripted event is held as pending ("graph") money until the event commits it.
class MoneyController {
  public:
    static constexpr const char* kMoneyKey = "MoneyCount";
    static constexpr std::int32_t StartMoney = 1500;
    static constexpr std::int32_t kLoseMoney = 500;
    static constexpr const char* kGraphPlacement = "graph";

    using Inject = platform::Deps<services::AnalyticsController>;

    explicit MoneyController(std::shared_ptr<services::AnalyticsController> analyticsController);
    ~MoneyController();
    MoneyController(const MoneyController&) = delete;
    MoneyController& operator=(const MoneyController&) = delete;

    static MoneyController* Instance() { return instance_; }

    // Loads the saved balance.
    void Setup();

    std::int32_t BankruptcyMoney() const { return bankruptcyMoney_; }
    void SetBankruptcyMoney(std::int32_t value) { bankruptcyMoney_ = value; }

    // The committed balance; meaningful from Setup on.
    platform::ReadOnlyReactiveProperty<std::int32_t> Money() const { return money_.AsReadOnly(); }

    std::int32_t GraphMoney() const { return graphMoney_; }
    void SetGraphMoney(std::int32_t value) { graphMoney_ = value; }

    platform::Observable<MoneyChangedEvent> OnMoneyChanged() const { return onMoneyChanged_; }

    // Safe from any thread: off the main thread the call is queued to it unchanged.
    void AddMoney(std::string placement, std::int32_t moneyCount, platform::Vector3 claimPos, bool isScenePos,
                  platform::WeakRef<platform::Transform> target = {});

    void AddGraphMoney(std::int32_t moneyCount);
    // Announces the pending money to the HUD without committing it.
    void VisualizeGraphMoney(platform::Vector3 claimPos);
    // Commits the pending money.
    void SaveGraphMoney();

    // The money part of the reset after a lose.
    void SetupLose();

  private:
    static inline MoneyController* instance_ = nullptr;

    void SetMoney(std::int32_t value);
    void Publish(std::int32_t currentMoney, std::int32_t delta, platform::Vector3 claimPos, bool isScenePos,
                 platform::WeakRef<platform::Transform> target, bool immediate);

    std::shared_ptr<services::AnalyticsController> analyticsController_;
    platform::FrameLoop* mainLoop_;  // whose thread is the main thread; taken on the main thread
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // queued calls skip a destroyed controller
    std::int32_t bankruptcyMoney_;
    platform::ReactiveProperty<std::int32_t> money_{StartMoney};
    std::int32_t graphMoney_ = 0;
    platform::Subject<MoneyChangedEvent> onMoneyChanged_;
};

}  // namespace hw::core
