#pragma once

namespace hw::people {

// The reset after a lose and the house-change flag. Until the people subsystem exists, the lose reset
// only clears its flag.
class ResetGameplayController {
  public:
    ResetGameplayController();
    ~ResetGameplayController();
    static ResetGameplayController* Instance() { return s_instance; }

    bool IsChangeHouse = false;
    bool IsLose = false;

    // Loads the saved lose index ("LoseIndex").
    void Setup();
    int LoseIndex() const { return loseIndex_; }
    // With markLose false no new lose is counted and IsLose ends false.
    void SetupLose(bool markLose);

  private:
    int loseIndex_ = 0;
    static inline ResetGameplayController* s_instance = nullptr;
};

}  // namespace hw::people
