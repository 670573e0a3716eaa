#pragma once

#include "core/house/IHouseChangeListener.h"
#include "core/house/INewHouseListener.h"

namespace hw::people {

// The reset after a lose, and the flags that carry a house change and a newly opened house across the
// reload of the loading scene. Until the people subsystem exists, the lose reset only clears its flag.
class ResetGameplayController final : public core::IHouseChangeListener, public core::INewHouseListener {
  public:
    ResetGameplayController();
    ~ResetGameplayController() override;
    static ResetGameplayController* Instance() { return s_instance; }

    bool IsChangeHouse = false;

    // Leaving for another house: the next house entry knows it comes from a house change.
    void OnChangeHouse() override { IsChangeHouse = true; }
    bool IsLose = false;
    // In memory only: the trophy road just opened the next house; its first visit plays the cut scene.
    bool IsUnlockNewHouse = false;
    void OnUnlockNewHouse() override { IsUnlockNewHouse = true; }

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
