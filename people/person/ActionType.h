/*
 * Defines the live actions as one macro list that is expanded twice, into the enumerators here and
 * into the name lookup of EnumName, so one added line updates both. Every entry states its number,
 * which means that reordering lines changes no value. A number may appear only once: a repeated
 * one would give the switch in EnumName two equal case labels, which does not compile. The numbers
 * run from 0 to 50 without a gap.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// What a live action is; also the key of the needs data.
#define HW_ACTION_TYPES(X)         \
    X(None, 0)                     \
    X(BedSleep, 1)                 \
    X(ToiletUse, 2)                \
    X(ToiletClean, 3)              \
    X(WashstandWashHands, 4)       \
    X(WashstandCleanTeeth, 5)      \
    X(ShowerUse, 6)                \
    X(SofaSit, 7)                  \
    X(SofaWatchTV, 8)              \
    X(BookshelfRead, 9)            \
    X(BookshelfCleanBookshelf, 10) \
    X(ComputerWork, 11)            \
    X(ComputerPlayGames, 12)       \
    X(KitchenTableOrderPizza, 13)  \
    X(KitchenTableClean, 14)       \
    X(FridgeEatFast, 15)           \
    X(KitchenMakeFood, 16)         \
    X(KitchenClean, 17)            \
    X(ClosetChangeClothes, 18)     \
    X(EaselPaint, 19)              \
    X(ToysPlay, 20)                \
    X(TrashThrow, 21)              \
    X(MailSend, 22)                \
    X(YogaAction, 23)              \
    X(GrillMakeFood, 24)           \
    X(TentRelax, 25)               \
    X(KaraokeSinging, 26)          \
    X(GuitarPlay, 27)              \
    X(PoolSleep, 28)               \
    X(TreadmillRun, 29)            \
    X(BedSleep2, 30)               \
    X(ClosetChangeClothes2, 31)    \
    X(GuitarPlay2, 32)             \
    X(BedSleep3, 33)               \
    X(ClosetThrowAway, 34)         \
    X(ToiletUse2, 35)              \
    X(ToiletClean2, 36)            \
    X(WashstandCleanTeeth2, 37)    \
    X(WashstandWashHands2, 38)     \
    X(BedSleep4, 39)               \
    X(BookshelfRead2, 40)          \
    X(ClosetOrganize, 41)          \
    X(CarWash, 42)                 \
    X(BookshelfRead3, 43)          \
    X(Refill, 44)                  \
    X(PhoneUse, 45)                \
    X(Sex, 46)                     \
    X(BuyFurniture, 47)            \
    X(PlayPiano, 48)               \
    X(PoolSwimFloating, 49)        \
    X(PoolSwimPlay, 50)

// With a fixed underlying type, any 32-bit number can be held as an ActionType, even one outside
// the list. A value-initialized ActionType is None, because None is 0.
enum class ActionType : std::int32_t {
// Turns X(BedSleep, 1) into "BedSleep = 1,". The helper is undefined after use so that its name
// does not leak into including files.
#define HW_ENUM_VALUE(name, value) name = value,
    HW_ACTION_TYPES(HW_ENUM_VALUE)
#undef HW_ENUM_VALUE
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(ActionType value);

}  // namespace hw::people
