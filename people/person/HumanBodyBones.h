#pragma once

#include <cstdint>

namespace hw::people {

// The body bones a person model exposes for attaching effects, hand objects and carried objects. The
// engine has no humanoid rig, so each model template names its bone transforms itself (PersonModel).
enum class HumanBodyBones : std::int32_t {
    Hips = 0,
    Spine = 1,
    Chest = 2,
    Neck = 3,
    Head = 4,
    LeftHand = 5,
    RightHand = 6,
    LeftFoot = 7,
    RightFoot = 8,
};

}  // namespace hw::people
