#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/Subject.h"
#include "shop/triggers/PopupTriggerManager.h"

namespace hw::shop {
namespace {

class FakeScenario final : public IPopupScenario {
  public:
    bool TryExecuteScenario() override { return true; }
    platform::Observable<PopupRequest> RequestStream() const override { return requests_; }
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }

    void Request(PopupPriority priority) { requests_.OnNext(PopupRequest{this, priority}); }

    int initialized = 0;
    int disposed = 0;

  private:
    platform::Subject<PopupRequest> requests_;
};

// Two scenarios that want the HUD at once (a carousel and a starter pack, say) are served one after the
// other, the higher priority first, equals in arrival order; a repeated request is queued once.
TEST(PopupTriggerManagerTest, RequestsLeaveByPriorityThenArrivalAndRepeatsAreQueuedOnce) {
    auto carousel = std::make_shared<FakeScenario>();
    auto starter = std::make_shared<FakeScenario>();
    auto welcome = std::make_shared<FakeScenario>();
    PopupTriggerManager manager({carousel, starter, welcome});
    EXPECT_EQ(carousel->initialized, 1);
    EXPECT_EQ(welcome->initialized, 1);
    EXPECT_FALSE(manager.HasPendingRequests().Value());

    carousel->Request(PopupPriority::Normal);
    starter->Request(PopupPriority::High);
    carousel->Request(PopupPriority::Normal);
    welcome->Request(PopupPriority::Normal);
    EXPECT_TRUE(manager.HasPendingRequests().Value());

    std::vector<IPopupScenario*> served;
    PopupRequest request;
    while (manager.TryDequeue(request)) served.push_back(request.Sender);
    EXPECT_EQ(served, (std::vector<IPopupScenario*>{starter.get(), carousel.get(), welcome.get()}));
    EXPECT_FALSE(manager.HasPendingRequests().Value());

    manager.Dispose();
    EXPECT_EQ(carousel->disposed, 1);
    // Once disposed, requests are no longer taken.
    starter->Request(PopupPriority::Critical);
    EXPECT_FALSE(manager.TryDequeue(request));
}

}  // namespace
}  // namespace hw::shop
