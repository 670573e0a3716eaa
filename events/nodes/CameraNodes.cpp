/*
 * Runs the camera steps of an event. A follow or a free-camera switch completes at once, while a
 * glide completes later, from either its arrival callback or the camera's interrupt event. The
 * listening_ flag and StopListening keep the subscription matched to one glide, and Reset and
 * Dispose drop it.
 */
#include "events/nodes/CameraNodes.h"

#include "events/nodes/NodeFields.h"
#include "events/nodes/StagingSupport.h"
#include "platform/engine/Transform.h"
#include "platform/graph/NodeGraph.h"
#include "platform/runtime/Log.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events {

using node_fields::Read;
using namespace staging;

bool FollowCameraNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    if (!ReadTarget(fields, nodeTargetSelector, error)) return false;
    return Read(fields, "followZoom", followZoom, error) &&
           Read(fields, "followToPosition", followToPosition, error) &&
           ReadVector2(fields, "followOffset", followOffset, error) &&
           Read(fields, "followDuration", followDuration, error) &&
           Read(fields, "resetAfterComplete", resetAfterComplete, error);
}

void FollowCameraNode::Activate() {
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    ui::FollowCameraHandler* camera = FollowCamera();
    // The event goes on without the camera move; only a missing target is logged.
    if (target == nullptr || camera == nullptr) {
        if (target == nullptr) {
            const std::string graphName = graph() != nullptr ? graph()->name() : std::string();
            platform::Log::Error("no target in graph " + graphName + " node " + id());
        }
        Complete(kOutputPort);
        return;
    }
    if (!followToPosition) {
        // An open-ended follow has no arrival to wait for, so the node completes right away.
        camera->FollowTarget(*target, false, followZoom, followOffset);
        Complete(kOutputPort);
        return;
    }
    // The glide's own start interrupts what ran before, so listen only after it has begun.
    camera->FollowTarget(
        target->position(), true, followDuration,
        [this] {
            // Unsubscribed before the follow below, so an interruption raised by it cannot finish
            // this node a second time.
            StopListening();
            if (resetAfterComplete)
                if (platform::Transform* again = nodeTargetSelector.GetTargetTransform(*this))
                    if (ui::FollowCameraHandler* follow = FollowCamera()) follow->FollowTarget(*again, false);
            Finish();
        },
        followZoom, followOffset);
    listening_ = true;
    interruptListener_ = camera->OnInterruptCamera().Add([this] {
        StopListening();
        Finish();
    });
}

void FollowCameraNode::Finish() {
    // A callback that comes when no people are bound must not push a run onward, so it completes
    // nothing.
    if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
}

void FollowCameraNode::StopListening() {
    if (!listening_) return;
    // Cleared before removal and tested above, so repeated calls do nothing; the listener id means
    // something only while the flag is set.
    listening_ = false;
    if (ui::FollowCameraHandler* camera = FollowCamera())
        camera->OnInterruptCamera().Remove(interruptListener_);
}

void FollowCameraNode::Reset() {
    StopListening();
    BaseNode::Reset();
}

void FollowCameraNode::Dispose() {
    // The listener captures this node, so it has to be removed before the node lets go of its run.
    StopListening();
    BaseNode::Dispose();
}

bool FreeCameraNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "isFreeCameraActive", isFreeCameraActive, error);
}

void FreeCameraNode::Activate() {
    // Without a camera handler the switch is skipped and the event still continues.
    if (ui::FreeCameraHandler* camera = FreeCamera()) {
        if (isFreeCameraActive)
            camera->ActivateFreeCamera();
        else
            camera->StopFreeCamera();
    }
    Complete(kOutputPort);
}

}  // namespace hw::events
