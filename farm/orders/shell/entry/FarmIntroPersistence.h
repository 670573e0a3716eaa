#pragma once

namespace hw::farm {

// "FarmIntroCutsceneCompleted": 1 once the first visit's intro has played; anything else reads as not.
class FarmIntroPersistence {
  public:
    static constexpr const char* Key = "FarmIntroCutsceneCompleted";

    static bool HasCompletedIntro();
    // Written without flushing the store.
    static void MarkIntroCompleted();
    static bool IsFirstTimeFarm() { return !HasCompletedIntro(); }
};

}  // namespace hw::farm
