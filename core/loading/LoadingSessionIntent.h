#pragma once

#include "core/loading/ILoadingSessionIntent.h"

namespace hw::core {

// The intent's state is process-wide: every instance shares it and it survives scene loads. Only the
// last destination the player left for is kept across restarts ("LoadingLastSessionDestination").
class LoadingSessionIntent final : public ILoadingSessionIntent {
  public:
    LoadingDestination NextDestination() const override { return s_nextDestination; }
    bool RevealPendingAfterLoad() const override { return s_revealPendingAfterLoad; }
    bool ShouldUnloadCurrentHouseForFarm() const override { return s_unloadCurrentHouseForFarm; }
    void PrepareFarmLoadViaLoadingScene() override;
    void PrepareGameLoadViaLoadingSceneWithReveal() override;
    void ApplyPersistedStartupDestinationIfNeeded() override;
    void ResetPipelineHandoffAfterLoad() override;
    void ConsumeRevealPending() override { s_revealPendingAfterLoad = false; }
    void ClearFarmUnloadRequest() override { s_unloadCurrentHouseForFarm = false; }

    class LastSessionDestinationPersistence {
      public:
        static constexpr const char* PrefKey = "LoadingLastSessionDestination";
        static void Save(LoadingDestination destination);  // written and flushed at once
        static bool ShouldResumeFarm();
    };

    // Back to the state of a fresh process (tests).
    static void ResetStaticStateForTests();

  private:
    static inline LoadingDestination s_nextDestination = LoadingDestination::Game;
    static inline bool s_revealPendingAfterLoad = false;
    static inline bool s_unloadCurrentHouseForFarm = false;
};

}  // namespace hw::core
