#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::life {

class PersonLiveBalanceView;

// Spare member rows of the person info popup, kept between openings.
class LiveBalanceViewsPool : public platform::Component {
  public:
    // Authored: builds one row under the given parent.
    std::function<PersonLiveBalanceView*(platform::Transform& parent)> personLiveBalanceViewTemplate;

    void Initialize() { views_.clear(); }
    // The last spare row, active again, or a new one under parent.
    PersonLiveBalanceView* GetOrCreateView(platform::Transform& parent);
    // The row goes inactive, loses its button's listeners and waits for the next use.
    void AddToPool(PersonLiveBalanceView* view);
    std::size_t SpareCount() const { return views_.size(); }

  private:
    std::vector<PersonLiveBalanceView*> views_;
};

}  // namespace hw::life
