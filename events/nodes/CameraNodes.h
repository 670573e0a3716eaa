#pragma once

#include <cstdint>
#include <string>

#include "events/nodes/HouseStage.h"
#include "platform/engine/Math.h"

// The nodes that move the camera during an event.
namespace hw::events {

// Points the camera at the target (nodeTargetSelector). followToPosition false: follows it and ends at
// once; true: glides to where it stands in followDuration seconds, then ends (resetAfterComplete: and
// follows it on). An interrupted glide ends the node too; without a target or a camera it ends at once.
// followZoom: world units nearer than the usual framing; followOffset: world units right (x) and ahead
// (y) of the target, as the camera looks. Ports: "input" -> "output".
class FollowCameraNode : public BaseNode {
  public:
    NodeTargetSelector nodeTargetSelector;
    float followZoom = 0;
    bool followToPosition = true;
    platform::Vector2 followOffset;
    float followDuration = 0;
    bool resetAfterComplete = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    void StopListening();
    void Finish();
    std::uint64_t interruptListener_ = 0;
    bool listening_ = false;
};

// Gives the camera back to the player's drags (isFreeCameraActive) or takes it away; ends at once.
// Ports: "input" -> "output".
class FreeCameraNode : public BaseNode {
  public:
    bool isFreeCameraActive = false;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
