#include "people/household/ResetGameplayController.h"

#include "platform/runtime/Preferences.h"

namespace hw::people {

using hw::platform::Preferences;

ResetGameplayController::ResetGameplayController() {
    s_instance = this;
}

ResetGameplayController::~ResetGameplayController() {
    if (s_instance == this) s_instance = nullptr;
}

void ResetGameplayController::Setup() {
    loseIndex_ = Preferences::Current().GetInt("LoseIndex", 0);
}

void ResetGameplayController::SetupLose(bool markLose) {
    if (markLose) {
        ++loseIndex_;
        Preferences::Current().SetInt("LoseIndex", loseIndex_);
    }
    IsLose = markLose;
    Preferences::Current().Save();
}

}  // namespace hw::people
