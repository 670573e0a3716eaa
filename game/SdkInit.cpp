#include "game/SdkInit.h"

#include "core/utils/DeviceTierDetector.h"
#include "core/utils/DeviceTierShaderKeyword.h"

namespace hw::game {

void SdkInit::Initialize() {
    core::DeviceTierDetector::Detect();
    SetupDeviceTier();
}

void SdkInit::SetupDeviceTier() {
    core::DeviceTierShaderKeyword::Apply(core::DeviceTierDetector::CurrentTier());
}

}  // namespace hw::game
