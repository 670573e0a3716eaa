#pragma once

#include "core/house/IHouseChangeListener.h"

namespace hw::people {

// The reset after a lose and the house-change flag. Until the people subsystem exists, the lose reset
// only clears its flag.
class ResetGameplayController final : public core::IHouseChangeListener {
  public:
    ResetGameplayController();
    ~ResetGameplayController() override;
    static ResetGameplayController* Instance() { return s_instance; }

    bool IsChangeHouse = false;

    // Leaving for another house: the next house entry knows it comes from a house change.
    void OnChangeHouse() override { IsChangeHouse = true; }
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
