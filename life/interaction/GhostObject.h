#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class NavMeshAgent;
class TemplateRegistry;
}  // namespace hw::platform

namespace hw::life {

// The ghost model's component: the house taps raise its click when a tap hits it; it walks from point to
// point on the house's walkable floor.
class GhostObject : public platform::Component {
  public:
    static constexpr const char* kTemplateKey = "ghost";
    // Closer than this to its destination, the ghost has arrived.
    static constexpr float kArrivalDistance = 0.2f;

    // The ghost model: a body taps hit and a navigation agent.
    static void RegisterTemplate(platform::TemplateRegistry& templates);

    platform::EngineEvent<>& OnClick() { return onClick_; }

    // Walks to the position; the callback runs on arrival (not after a Stop).
    void Move(platform::Vector3 position, std::function<void()> callback);
    void Stop();

  protected:
    void Update() override;

  private:
    platform::NavMeshAgent* Agent();

    platform::EngineEvent<> onClick_;
    std::function<void()> onArrived_;
    bool watching_ = false;
};

}  // namespace hw::life
