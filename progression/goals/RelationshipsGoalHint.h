#pragma once

#include <functional>
#include <vector>

#include "core/model/RelationshipType.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Transform;
}

namespace hw::progression {

// A partner goal that no one of the house is near: a moment after it becomes the current goal the
// tutorial hand points at the Go button, where partners are met, whenever no event plays and no popup is
// up, until the goal is done.
class RelationshipsGoalHint {
  public:
    // Authored: the stages this hint is for, and how long after the goal comes it starts.
    std::vector<core::RelationshipType> relationshipTypes;
    float hintDelay = 2;

    // goButton: where the Go button stands; it may have none.
    explicit RelationshipsGoalHint(std::function<platform::Transform*()> goButton);
    ~RelationshipsGoalHint();
    RelationshipsGoalHint(const RelationshipsGoalHint&) = delete;
    RelationshipsGoalHint& operator=(const RelationshipsGoalHint&) = delete;

    // Whether any of this hint's stages is among the goal's.
    bool IsGoalMatching(const std::vector<core::RelationshipType>& types) const;
    void Activate();
    void Deactivate();
    bool IsActive() const { return active_; }

  private:
    void Watch();
    void Refresh();
    void Stop();

    std::function<platform::Transform*()> goButton_;
    bool active_ = false;
    platform::CompositeDisposable delayTimer_;
    platform::CompositeDisposable watches_;
};

}  // namespace hw::progression
