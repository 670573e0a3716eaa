#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// Objects an animation puts into a person's hands. Value 34 is spelled with a Cyrillic Es, as authored.
#define HW_HAND_OBJECT_TYPES(X) \
    X(None, 0)                  \
    X(Phone, 1)                 \
    X(Toothbrush, 2)            \
    X(Guitar, 3)                \
    X(Microphone, 4)            \
    X(Microphone_Rap, 5)        \
    X(Phone_Texting, 6)         \
    X(BarFull, 7)               \
    X(BarHalf, 8)               \
    X(BarPackage, 9)            \
    X(CupGlass, 10)             \
    X(Fork, 11)                 \
    X(Jar, 12)                  \
    X(Juice, 13)                \
    X(Knife, 14)                \
    X(Milk, 15)                 \
    X(Pizza, 16)                \
    X(Sandwich, 17)             \
    X(Spoon, 18)                \
    X(Straw, 19)                \
    X(MagicStick, 20)           \
    X(Notebook, 21)             \
    X(Pen, 22)                  \
    X(Palette, 23)              \
    X(Palette_brush, 24)        \
    X(Gun, 25)                  \
    X(Book_opened, 26)          \
    X(Dumbbell_1, 27)           \
    X(Dumbbell_2, 28)           \
    X(MacBook, 29)              \
    X(Popcorn_bucket, 30)       \
    X(Popcorn_piece, 31)        \
    X(Flag_USA, 32)             \
    X(Frying_pan, 33)           \
    X(WateringСan, 34)          \
    X(Hoe, 35)                  \
    X(Shovel, 36)               \
    X(HandShovel, 37)

enum class HandObjectType : std::int32_t {
#define HW_ENUM_VALUE(name, value) name = value,
    HW_HAND_OBJECT_TYPES(HW_ENUM_VALUE)
#undef HW_ENUM_VALUE
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(HandObjectType value);

}  // namespace hw::people
