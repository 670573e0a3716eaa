/*
 * Accumulates speed times frame time in angles_ and overwrites the rotation from it, so rotation
 * set elsewhere does not last.
 */
#include "core/utils/Rotator.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::core {

void Rotator::Update() {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float dt = loop ? loop->DeltaTime() : 0.0f;
    angles_ = angles_ + speed * dt;
    transform().SetRotation(platform::Quaternion::Euler(angles_));
}

}  // namespace hw::core
