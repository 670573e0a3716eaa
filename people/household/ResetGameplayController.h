#pragma once

#include <memory>
#include <vector>

#include "core/house/IHouseChangeListener.h"
#include "core/house/ILoseResetParticipant.h"
#include "core/house/INewHouseListener.h"
#include "platform/runtime/Inject.h"

namespace hw::people {

// The reset after a lose, and the flags that carry a house change and a newly opened house across the
// reload of the loading scene.
class ResetGameplayController final : public core::IHouseChangeListener, public core::INewHouseListener {
  public:
    static constexpr const char* kLoseIndexKey = "LoseIndex";
    static constexpr const char* kRestartGameplayKey = "IsRestartGameplay";

    using Participants = std::vector<std::shared_ptr<core::ILoseResetParticipant>>;
    using Inject = platform::Deps<Participants>;
    // The participants reset money, people, work, event progress, pets, the day clock and the person
    // rotation, in their order.
    explicit ResetGameplayController(Participants participants = {});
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
    static int PrefsLoseIndex();
    static void SetPrefsLoseIndex(int value);
    // Stored: the family restarts at the next house entry (also after the game was closed meanwhile).
    bool IsRestartGameplay() const;
    void SetIsRestartGameplay(bool value);

    // The whole reset, saved at once. With markLose false (the repeat while the house reloads) no new
    // lose is counted and IsLose ends false.
    void SetupLose(bool markLose);

  private:
    Participants participants_;
    int loseIndex_ = 0;
    static inline ResetGameplayController* s_instance = nullptr;
};

}  // namespace hw::people
