#pragma once

#include "core/events/IGraphActivity.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::test {

// "An event is playing", set by hand, for the parts below the events; published while it lives.
class FakeGraphActivity final : public core::IGraphActivity {
  public:
    FakeGraphActivity() { Publish(this); }
    ~FakeGraphActivity() override { Withdraw(this); }
    FakeGraphActivity(const FakeGraphActivity&) = delete;
    FakeGraphActivity& operator=(const FakeGraphActivity&) = delete;

    platform::ReactiveProperty<bool>& IsGraphActive() { return active_; }
    const platform::ReactiveProperty<bool>& IsGraphActive() const override { return active_; }

  private:
    platform::ReactiveProperty<bool> active_{false};
};

}  // namespace hw::test
