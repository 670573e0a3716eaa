#pragma once

#include <cstdint>
#include <vector>

#include "core/model/PlotFieldType.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

// How a locked plot opens.
enum class PlotPriceType : std::int32_t {
    Free = 0,            // open from the first visit
    Money = 1,           // bought for `amount` money
    TrophyRoad = 2,      // opened by a trophy-road plot reward of its field type
    FieldExpansion = 3,  // opened with the field expansion of its type (the two expansion field types)
};

struct PlotPrice {
    PlotPriceType type = PlotPriceType::Free;
    std::int32_t amount = 0;
};
HW_JSON_RECORD(PlotPrice, type, amount)

// One plot of the farm: its id (unique within its field type), where it lies and how it opens.
struct PlotLayout {
    std::int32_t id = 0;
    core::PlotFieldType fieldType = core::PlotFieldType::Vegetables;
    float x = 0, z = 0;
    PlotPrice price;
};
HW_JSON_RECORD(PlotLayout, id, fieldType, x, z, price)

// A place on the ground, turned about the vertical axis (degrees).
struct FarmPoint {
    float x = 0, z = 0, rotationY = 0;
};
HW_JSON_RECORD(FarmPoint, x, z, rotationY)

struct FarmIdlePointLayout {
    FarmPoint point;
    std::int32_t animationType = 1;  // PersonAnimationType played there
};
HW_JSON_RECORD(FarmIdlePointLayout, point, animationType)

struct FarmCameraPose {
    platform::Vector3 position;
    platform::Vector3 euler;  // degrees
};
HW_JSON_RECORD(FarmCameraPose, position, euler)

// The first visit's camera sequence: black, a jump to pointA, a glide to pointB while the picture comes back.
struct FarmIntroCutsceneLayout {
    FarmCameraPose pointA, pointB;
    float fadeInDuration = 0.3f;   // seconds to black
    float fadeOutDuration = 0.3f;  // seconds back from black
    float duration = 2;            // seconds of the glide
};
HW_JSON_RECORD(FarmIntroCutsceneLayout, pointA, pointB, fadeInDuration, fadeOutDuration, duration)

// Where everything on the farm stands (content/settings/FarmLayout.json): the walkable ground, the plots,
// the barn, the household member's spawn and idle points, the camera and the intro's viewpoints. Plots
// that repeat an id of their field type, have no field type or a negative price are refused with a
// warning.
struct FarmLayout : platform::ScriptableSingleton<FarmLayout> {
    static constexpr const char* kAssetPath = "FarmLayout";

    platform::Vector2 groundSize{30, 30};  // the field the farm stands on, centred on the origin
    float plotSize = 2.2f;                 // the side of a plot's bed
    std::vector<platform::NavMeshRect> walkable;
    std::vector<PlotLayout> plots;
    FarmPoint barn;
    FarmPoint truck;                                 // the pickup truck's parking place
    std::vector<platform::Vector3> orderCardPoints;  // where the order cards float, one a card
    platform::Vector3 ordersPoolResetTimerPoint{0, 2, 0};
    FarmPoint personSpawn;
    std::vector<FarmIdlePointLayout> idlePoints;
    // The camera's start. The free camera looks at the ground point under the position's x and z, from as
    // far away as this pose's view is long down to the ground; the intro's pointB should be the view it
    // then has.
    FarmCameraPose camera;
    FarmIntroCutsceneLayout introCutscene;

    void Initialize();
};
HW_JSON_RECORD(FarmLayout, groundSize, plotSize, walkable, plots, barn, truck, orderCardPoints,
               ordersPoolResetTimerPoint, personSpawn, idlePoints, camera, introCutscene)

}  // namespace hw::farm
