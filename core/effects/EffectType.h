/*
 * Keeps the effect kinds in one macro list that is expanded twice: here into the enumerators, and
 * in EnumName into the switch that returns their names. A number and its name therefore come from
 * the same entry and cannot drift apart. To add a kind, add one X line with an unused number.
 * EffectsManager uses the number as the key of the kind's pool.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// The kinds of pooled visual effect the effects manager plays (no kind 38). Value 50 starts with a Cyrillic
// Es, as authored.
#define HW_EFFECT_TYPES(X)     \
    X(None, 0)                 \
    X(PersonSpawn, 1)          \
    X(SpawnFurniture, 2)       \
    X(Wedding, 3)              \
    X(Smoke, 4)                \
    X(Censor, 5)               \
    X(Magic, 6)                \
    X(MakeChildren, 7)         \
    X(Fire, 8)                 \
    X(ElectricShock, 9)        \
    X(PersonSleep, 10)         \
    X(PersonAngry, 11)         \
    X(PersonHappy, 12)         \
    X(PersonSad, 13)           \
    X(PersonPlayMusic, 14)     \
    X(PersonCrying, 15)        \
    X(PersonLaughing, 16)      \
    X(PersonKiss, 17)          \
    X(PersonLookingAround, 18) \
    X(UpgradeArea, 19)         \
    X(DiscoSphere, 20)         \
    X(TrashSmell, 21)          \
    X(WindAndLeafs, 22)        \
    X(Wash, 23)                \
    X(Recovery, 24)            \
    X(Ghost, 25)               \
    X(HitmanJob, 26)           \
    X(FitnessBloggerJob, 27)   \
    X(PresidentShoutsJob, 28)  \
    X(PainterJob, 29)          \
    X(MovieStarJob, 30)        \
    X(WaterFountain, 31)       \
    X(DirtyFountain, 32)       \
    X(Washbasin, 33)           \
    X(WashingDishes, 34)       \
    X(Shower, 35)              \
    X(Stove, 36)               \
    X(PCScreen, 37)            \
    X(GameScreen, 39)          \
    X(TvScreen, 40)            \
    X(FirePlace, 41)           \
    X(BrokenShower, 42)        \
    X(PersonTalk, 43)          \
    X(ObjectUpgrade, 44)       \
    X(Spawn, 45)               \
    X(SmokeAndSparks, 46)      \
    X(ToiletCleaning, 47)      \
    X(RoomUpgrade, 48)         \
    X(ttUpgrade, 49)           \
    X(СarWash, 50)             \
    X(BuildingGardenBed, 51)   \
    X(UpgradeGardenBed, 52)    \
    X(ReadyGardenBed, 53)      \
    X(WateringCan, 54)         \
    X(DiggingV1, 55)           \
    X(DiggingV2, 56)           \
    X(WeedingV1_L, 57)         \
    X(WeedingV1_R, 58)         \
    X(WeedingV2, 59)           \
    X(CollectPlant, 60)        \
    X(CollectMoney, 61)        \
    X(UpgradeFarmStorage, 62)

// The numbers are written out rather than counted, so a gap in the list does not shift later
// kinds: GameScreen is 39 although it directly follows PCScreen, 37. The fixed underlying type
// lets the enum hold a number outside the list, which is why EnumName needs an answer for one.
enum class EffectType : std::int32_t {
#define HW_ENUM_VALUE(name, value) name = value,
    // X(Smoke, 4) becomes "Smoke = 4,". Two entries with one number would be accepted here, but
    // they would stop EnumName from compiling, because its switch would have a duplicate case.
    HW_EFFECT_TYPES(HW_ENUM_VALUE)
#undef HW_ENUM_VALUE
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(EffectType value);

}  // namespace hw::core
