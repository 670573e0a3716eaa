/*
 * Collects the sound entries that screens and rewards share into one authored asset, so they are
 * tuned in a single place. Each entry can go straight to SoundsManager::PlaySound, where its loop
 * flag decides between a single play and an endless one with a fade-in. An entry left out of the
 * data keeps SoundData's defaults, volume 1 and no loop.
 */
#pragma once

#include "core/audio/SoundData.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::core {

// The shared interface and reward sounds.
struct SoundContainer : platform::ScriptableSingleton<SoundContainer> {
    static constexpr const char* kAssetPath = "SoundContainer";

    SoundData ButtonClick;
    SoundData ButtonClickBad;
    SoundData CollapsibleList;
    SoundData ProgressbarUpdate;
    SoundData PopupOpen;
    SoundData PopupClose;
    SoundData PhoneCall;
    SoundData PlayerMoveYes;
    SoundData PlayerMoveNo;
    SoundData SpawnMoney;
    SoundData AddMoney;
    SoundData NotEnoughMoney;
    SoundData SpawnTrophyRoadScore;
    SoundData AddTrophyRoadScore;
    SoundData SpawnPersonStats;
    SoundData AddPersonStats;
    SoundData UnlockTrophyRoadFeature;
    SoundData UnlockTrophyRoadHouse;
    SoundData SpawnAreaFurniture;
    SoundData SpawnConfetti;
    SoundData BuyAreaAnimation;
    SoundData RedStatActivePerson;
    SoundData RedStatOtherPerson;
    SoundData AddEnergy;
    SoundData SpawnEnergy;
    SoundData ClockTimeSkip;
};
// Names the same fields as the struct; a new sound has to be added in both places.
HW_JSON_RECORD(SoundContainer, ButtonClick, ButtonClickBad, CollapsibleList, ProgressbarUpdate, PopupOpen,
               PopupClose, PhoneCall, PlayerMoveYes, PlayerMoveNo, SpawnMoney, AddMoney, NotEnoughMoney,
               SpawnTrophyRoadScore, AddTrophyRoadScore, SpawnPersonStats, AddPersonStats,
               UnlockTrophyRoadFeature, UnlockTrophyRoadHouse, SpawnAreaFurniture, SpawnConfetti,
               BuyAreaAnimation, RedStatActivePerson, RedStatOtherPerson, AddEnergy, SpawnEnergy,
               ClockTimeSkip)

}  // namespace hw::core
