/*
 * Stores the intro's completion as one integer preference; a missing key defaults to 0 and so
 * reads as not completed.
 */
#include "farm/orders/shell/entry/FarmIntroPersistence.h"

#include "platform/runtime/Preferences.h"

namespace hw::farm {

bool FarmIntroPersistence::HasCompletedIntro() {
    return platform::Preferences::Current().GetInt(Key, 0) == 1;
}

void FarmIntroPersistence::MarkIntroCompleted() {
    platform::Preferences::Current().SetInt(Key, 1);
}

}  // namespace hw::farm
