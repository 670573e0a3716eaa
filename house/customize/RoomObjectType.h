#pragma once

#include <cstdint>

namespace hw::house {

// The kind of a furniture object. The numbers are stored in the catalogue, so they never move.
enum class RoomObjectType : std::int32_t {
    None = 0,
    Armchair = 1,
    Bed = 2,
    BedChild = 3,
    BedsideTable_Adult = 4,
    Bookshelf = 5,
    Car = 6,
    Chair = 7,
    Clothes_Adult = 8,
    Clothes_Child = 9,
    Closet_Big_Adult = 10,
    Closet_Big_Child = 11,
    Guitar = 12,
    Commode = 13,
    CommodeGuitar = 14,
    Computer = 15,
    Dresser_Adult = 16,
    Dresser_Child = 17,
    Dressing_Table = 18,
    Fridge = 19,
    Grill = 20,
    KitchenFurniture = 21,
    Microphone = 22,
    Painting = 23,
    Phone = 24,
    PoolLounge = 25,
    Shower = 26,
    Sink = 27,
    Sofa = 28,
    Stove = 29,
    Table = 30,
    Tent = 31,
    Toilet = 32,
    Treadmill = 33,
    Torchere = 34,
    TV = 35,
    TV_Table = 36,
    YogaMat = 37,
    BedsideTable_Child = 38,
};

}  // namespace hw::house
