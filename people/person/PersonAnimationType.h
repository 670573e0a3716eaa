/*
 * Declares the person animations once, as a macro list of name and number pairs, and expands that
 * list wherever code is needed for each pair. The enum takes both halves of a row, and EnumName()
 * takes the name again for its switch, so a new row reaches both without another edit. The numbers
 * are written out because settings store them: a row can be moved or inserted without changing any
 * other value, while renumbering a row makes stored settings mean something else.
 * PersonAnimationController looks up an age group's entry by these values.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// Every person animation by name. Stored as numbers in settings; the numbers have gaps.
#define HW_PERSON_ANIMATION_TYPES(X) \
    X(None, 0)                       \
    X(Idle, 1)                       \
    X(Walk, 2)                       \
    X(Run, 3)                        \
    X(Happy_01, 4)                   \
    X(Sad_01, 5)                     \
    X(Dancing, 6)                    \
    X(Clapping, 7)                   \
    X(Yelling, 8)                    \
    X(ArmStretching, 9)              \
    X(LookingAround, 10)             \
    X(Walk_Happy, 11)                \
    X(Angry, 13)                     \
    X(AngryGesture_01, 14)           \
    X(QuickInformalBow, 15)          \
    X(WashstandBrushYourTeeth, 16)   \
    X(Excited, 17)                   \
    X(ClappingBig, 18)               \
    X(Thankful, 19)                  \
    X(Typing, 20)                    \
    X(BoxIdle, 21)                   \
    X(BoxJogging, 22)                \
    X(Crying, 23)                    \
    X(TwistDance, 24)                \
    X(MacarenaDance, 25)             \
    X(WaveHipHopDance_01, 26)        \
    X(SillyDancing, 27)              \
    X(WaveHipHopDance_02, 28)        \
    X(DyingReactDeathBackward, 29)   \
    X(DyingFromBullet, 30)           \
    X(Dying, 31)                     \
    X(PlantTree, 32)                 \
    X(Drinking, 33)                  \
    X(SittingYell, 34)               \
    X(Opening, 35)                   \
    X(Pointing, 36)                  \
    X(GoOutAnger, 37)                \
    X(Greeting, 38)                  \
    X(GrillMakeFood, 39)             \
    X(GuitarPlaying_01, 40)          \
    X(GuitarPlaying_02, 41)          \
    X(Shrugging, 43)                 \
    X(Arguing_01, 45)                \
    X(Arguing_02, 46)                \
    X(Kiss, 47)                      \
    X(GatheringObjects, 48)          \
    X(Loser, 49)                     \
    X(Talking, 50)                   \
    X(DigAndPlantSeeds, 51)          \
    X(OpenCloseBook, 52)             \
    X(OpenReadCloseBook, 54)         \
    X(Painting, 56)                  \
    X(Kneel, 58)                     \
    X(TalkingOnACellPhone_Short, 59) \
    X(TalkingOnACellPhone_Full, 62)  \
    X(TextingWhileStandingStart, 63) \
    X(Rapping, 69)                   \
    X(Counting, 70)                  \
    X(Hook, 71)                      \
    X(Defeat, 73)                    \
    X(DefeatIdle, 74)                \
    X(Singing_Short, 75)             \
    X(Sitting_04, 77)                \
    X(Sitting_01, 78)                \
    X(Sitting_02, 79)                \
    X(Sitting_03, 80)                \
    X(ChairSitToStand_R, 84)         \
    X(ChairStandToSit_R, 85)         \
    X(BedStandToLie_R, 86)           \
    X(BedLieToStand_R, 88)           \
    X(BedSleepingIdle_R, 90)         \
    X(Surprised, 92)                 \
    X(SwingLegs, 95)                 \
    X(Smoking, 96)                   \
    X(TV_01, 98)                     \
    X(TV_02, 99)                     \
    X(WarmUp_01, 100)                \
    X(Wedding, 102)                  \
    X(Burpee, 103)                   \
    X(AirSquat, 104)                 \
    X(YellingOut, 106)               \
    X(Roar, 109)                     \
    X(Thinking, 110)                 \
    X(CastingMagic, 111)             \
    X(Hitman, 113)                   \
    X(Actor, 114)                    \
    X(Arguing_03, 115)               \
    X(Repair, 116)                   \
    X(Yes, 202)                      \
    X(President, 203)                \
    X(DyingIdle, 204)                \
    X(DyingStandUp, 205)             \
    X(Laughing, 206)                 \
    X(FridgeOpenCloseDoor, 207)      \
    X(Happy_02, 208)                 \
    X(Sad_02, 211)                   \
    X(KitchenDishWash, 214)          \
    X(KitchenMakeFood, 215)          \
    X(WashstandWashHands, 216)       \
    X(Singing_Full, 217)             \
    X(NewsReporter, 218)             \
    X(BornChild, 219)                \
    X(BedSleepingIdle_L, 222)        \
    X(BedLieToStand_L, 223)          \
    X(BedStandToLie_L, 224)          \
    X(FitnessBlogger, 225)           \
    X(GymTraining, 226)              \
    X(MacBookStandType, 227)         \
    X(FoodCritic, 229)               \
    X(AngryGestureArm, 230)          \
    X(BoxPutDown, 231)               \
    X(BoxTakeUp, 232)                \
    X(BoxWalk, 233)                  \
    X(FrenchKiss, 234)               \
    X(SexSceneR, 236)                \
    X(SexSceneL, 237)                \
    X(PlayWithChild_All, 238)        \
    X(LaughTogether_01, 239)         \
    X(LaughTogether_02, 240)         \
    X(PlayWithChild_Idle, 241)       \
    X(AngryGesture_02, 242)          \
    X(Crying_02, 243)                \
    X(Customization_Idle, 244)       \
    X(Customize_ActionTops, 245)     \
    X(DialogAngryHard, 246)          \
    X(DialogAngryMedium, 247)        \
    X(DialogAngryWarning, 248)       \
    X(DialogEmotionalTalk, 249)      \
    X(DialogHappy, 250)              \
    X(DialogIdle, 251)               \
    X(DialogInLove, 252)             \
    X(DialogLaugh, 253)              \
    X(DialogSad, 254)                \
    X(DialogTalk, 255)               \
    X(DressUndress, 256)             \
    X(GangnamStyle, 257)             \
    X(IdleUI, 258)                   \
    X(PlayThePiano, 259)             \
    X(PlayThePianoSitToStand, 260)   \
    X(PlayThePianoStandToSit, 261)   \
    X(PlayWithChild_Start, 262)      \
    X(PoolSwim_Floating, 263)        \
    X(PoolSwim_Play, 264)            \
    X(SneakingForward, 265)          \
    X(Swinging, 266)                 \
    X(TakeShower, 267)               \
    X(TalkingOnACellPhone, 268)      \
    X(FarmDiggingV1, 269)            \
    X(FarmDiggingV2, 270)            \
    X(FarmWatering, 271)             \
    X(FarmWeedingV1, 272)            \
    X(FarmWeedingV2, 273)

// The underlying type is fixed, so a cast from any 32-bit signed number is well defined even when
// no row has that number: 12 lies between Walk_Happy (11) and Angry (13) and becomes a value equal
// to no enumerator. A cast that succeeds is therefore no proof that the animation exists; an empty
// result from EnumName() shows that it does not. Because of the gaps, the highest number, 273, is
// not the count of animations, and a loop from 0 to 273 passes through unnamed values. None is 0,
// so a value-initialised variable holds None and not Idle.
enum class PersonAnimationType : std::int32_t {
// Turns one row into one enumerator: X(Walk, 2) becomes Walk = 2 followed by a comma, and the
// comma left after the last row is allowed in an enum. The macro is undefined right after its use,
// so the helper name does not reach the files that include this header.
#define HW_ENUM_VALUE(name, value) name = value,
    // A name used twice stops the compile here. A number used twice does not, since enumerators
    // may share a value, but the switch in EnumName() then gets two equal case labels and fails to
    // compile, so names and numbers stay one to one. Each row of the list except the last ends in
    // a backslash, so a row appended at the end needs one added to the row before it.
    HW_PERSON_ANIMATION_TYPES(HW_ENUM_VALUE)
#undef HW_ENUM_VALUE
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(PersonAnimationType value);

}  // namespace hw::people
