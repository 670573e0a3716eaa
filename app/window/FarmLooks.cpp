/*
 * Draws the farm's ground, plots, barn, truck and cargo as plain coloured boxes. Add collects the
 * active farm components into items_, sorts them and passes each to Draw, which picks the boxes by
 * kind and their colours by key from looks_. The small helpers read the live plot, animator and
 * highlight, so the picture follows the game's state at the time of the call.
 */
#include "app/window/FarmLooks.h"

#include <algorithm>
#include <string>

#include "core/time/Timer.h"
#include "farm/fields/FarmGround.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/barn/BarnView.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "house/rooms/InteractiveHelperController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/WorldProjector.h"

namespace hw::app {

using platform::BoxCollider;
using platform::Color;
using platform::Vector3;

namespace {

// The kind records which type Add found by dynamic_cast. Draw's static_casts rely on the two
// matching, so a new kind needs a branch in both.
enum Kind { kGround, kPlot, kBarn, kTruck, kCargo };

// Growing and ready plots share one bed look, as Draw puts the crop on top to tell them apart. The
// return after the switch covers a value outside the enumerators.
std::string_view PlotLook(farm::PlotStateType state) {
    switch (state) {
        case farm::PlotStateType::Locked:
            return "world/farm_plot_locked";
        case farm::PlotStateType::Empty:
            return "world/farm_plot_empty";
        case farm::PlotStateType::Growing:
        case farm::PlotStateType::Ready:
            return "world/farm_plot_planted";
    }
    return "world/farm_plot_empty";
}

// How far a growing plot has come, 0 to 1.
float Growth(const farm::PlotEntity& plot) {
    if (plot.State() == farm::PlotStateType::Ready) return 1;
    auto timer = plot.PlotStateTransition().GrowTimer();
    if (!timer) return 0;
    const double total = plot.PlotStateTransition().GrowDuration(plot.Data().growObjectType).TotalSeconds();
    // A crop with no growing time is full at once, which also avoids dividing by zero.
    if (total <= 0) return 1;
    // With 60 seconds in all and 15 left this is 1 - 15/60 = 0.75; the clamp holds a remaining
    // time above the total at 0.
    return static_cast<float>(std::clamp(1.0 - timer->RemainingTime().TotalSeconds() / total, 0.0, 1.0));
}

// Away on a trip, the truck is off the farm: only the parked truck (its "Idle" state) is drawn.
bool TruckAway(const farm::PickupView& truck) {
    // A truck without an animator counts as parked.
    const platform::Animator* animator = truck.FarmCarAnimator();
    return animator && !animator->IsInState("Idle");
}

// How strong the scene's highlight glows over the truck now: 0 unless it shows the truck's marker.
float TruckGlow(const farm::PickupView& truck) {
    const house::InteractiveHelperController* highlight = house::InteractiveHelperController::Instance();
    // The marker is tested for null first, so a truck without one does not match a highlight that
    // shows nothing.
    if (!highlight || !truck.InteractiveHelper() || highlight->CurrentHelper() != truck.InteractiveHelper())
        return 0;
    const platform::MeshRenderer* overlay = highlight->overlayRenderer;
    if (!overlay || !overlay->isActiveAndEnabled()) return 0;
    const platform::Material* material = overlay->sharedMaterial();
    return material ? material->GetFloat(house::InteractiveHelperController::kOpacity) : 0;
}

}  // namespace

void FarmLooks::Add(platform::DrawList& out, const platform::WorldProjector& projector) {
    if (!projector.active()) return;
    items_.clear();
    struct Context {
        std::vector<Item>* items;
        const platform::WorldProjector* projector;
    } context{&items_, &projector};
    platform::GameObject::VisitAllObjects(false, &context, [](void* raw, platform::Component* c) {
        auto& ctx = *static_cast<Context*>(raw);
        if (!c->isActiveAndEnabled() || c->IsDestroyed()) return false;
        const platform::GameObject& obj = c->gameObject();
        auto add = [&](int kind) {
            // Depth is that of the object's origin, one value for the whole object however many
            // boxes it gets.
            ctx.items->push_back({&obj, c, kind, ctx.projector->Depth(obj.transform().position())});
        };
        if (dynamic_cast<farm::FarmGround*>(c))
            add(kGround);
        else if (dynamic_cast<farm::PlotView*>(c))
            add(kPlot);
        else if (dynamic_cast<farm::BarnView*>(c))
            add(kBarn);
        else if (dynamic_cast<farm::PickupView*>(c))
            add(kTruck);
        else if (dynamic_cast<farm::PickupCargo*>(c))
            add(kCargo);
        return false;
    });
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Ground goes first whatever its depth, so the rest is drawn after it; the others go from
        // far to near, a depth of 12 before one of 8. Two grounds compare as equal, which keeps
        // this a valid ordering for sort.
        return a.kind == kGround ? b.kind != kGround : (b.kind == kGround ? false : a.depth > b.depth);
    });
    for (const Item& item : items_) Draw(item, out, projector);
}

void FarmLooks::Draw(const Item& item, platform::DrawList& out,
                     const platform::WorldProjector& projector) const {
    const platform::GameObject& obj = *item.object;
    auto color = [&](std::string_view key) { return looks_->SpriteColor(key); };
    switch (item.kind) {
        case kGround:
            if (auto* box = obj.GetComponent<BoxCollider>())
                projector.AddBox(out, *box, color("world/farm_ground"), &obj);
            break;
        case kBarn: {
            auto* barn = static_cast<const farm::BarnView*>(item.thing);
            if (!barn->body) break;
            projector.AddBox(out, *barn->body, color("world/farm_barn"), &obj);
            const Vector3 size = barn->body->size();
            // The roof is 0.7 high and centred 0.35 above the body's height, so it starts where
            // that height ends; it is 5 percent wider and deeper than the body.
            projector.AddBox(out, obj.transform(), {0, size.y + 0.35f, 0},
                             {size.x * 1.05f, 0.7f, size.z * 1.05f}, color("world/farm_barn_roof"), &obj);
            break;
        }
        case kTruck: {
            // The bed and, at its front, the cab; hidden while it is away on a trip.
            auto* truck = static_cast<const farm::PickupView*>(item.thing);
            if (!truck->body || TruckAway(*truck)) break;
            const Vector3 size = truck->body->size();
            // Sizes are shares of the body: the bed fills the lower 70 percent of the height and
            // runs from -0.5 to 0.3 of the length.
            projector.AddBox(out, obj.transform(), {0, size.y * 0.35f, -size.z * 0.1f},
                             {size.x, size.y * 0.7f, size.z * 0.8f}, color("world/farm_truck"), &obj);
            // The cab runs from 0.275 to 0.525 of the length, overlapping the bed slightly, and
            // rises to 1.1 of the height.
            projector.AddBox(out, obj.transform(), {0, size.y * 0.55f, size.z * 0.4f},
                             {size.x * 0.95f, size.y * 1.1f, size.z * 0.25f}, color("world/farm_truck_cab"),
                             &obj);
            // Its highlight: a light shell a little larger than the truck, as strong as the overlay; the
            // overlay's curve peaks at half opacity, so the glow is drawn twice as strong to read.
            if (const float glow = TruckGlow(*truck); glow > 0) {
                const Color shell = color("world/highlight");
                // At 0.55 plus or minus 0.56 of the height, the shell just covers the cab's top at
                // 1.1. The alpha is capped at 1; a glow of 0.5 already gives the colour's full
                // alpha.
                projector.AddBox(out, obj.transform(), {0, size.y * 0.55f, 0}, size * 1.12f,
                                 shell.WithAlpha(std::min(1.0f, shell.a * glow * 2)), &obj);
            }
            break;
        }
        case kCargo: {
            auto* cargo = static_cast<const farm::PickupCargo*>(item.thing);
            // Cargo disappears with its truck; cargo under no truck is still drawn.
            if (auto* truck = obj.GetComponentInParent<farm::PickupView>(); truck && TruckAway(*truck)) break;
            const bool bag = cargo->crop == core::GrowObjectType::None;
            projector.AddBox(out, obj.transform(), {0, 0.25f, 0}, {0.55f, 0.5f, 0.55f},
                             color(bag ? "world/farm_money_bag" : "world/farm_crate"), &obj);
            break;
        }
        case kPlot: {
            auto* view = static_cast<const farm::PlotView*>(item.thing);
            std::shared_ptr<farm::PlotEntity> plot = view->Entity();
            if (!view->bed || !plot) break;
            projector.AddBox(out, *view->bed, color(PlotLook(plot->State())), &obj);
            if (plot->State() != farm::PlotStateType::Growing && plot->State() != farm::PlotStateType::Ready)
                break;
            // The crop standing on the bed: a sprout while it grows, the crop's colour once ripe.
            const float growth = Growth(*plot);
            const Vector3 bed = view->bed->size();
            // Growth 0 gives 0.3 of the bed's width and a height of 0.15; growth 1 gives 0.75 of
            // the width and a height of 0.75.
            const float side = bed.x * (0.3f + 0.45f * growth);
            const float height = 0.15f + 0.6f * growth;
            const farm::GrowObjectConfig* crop =
                farm::GrowObjectConfigsRegistry::Instance().Get(plot->Data().growObjectType);
            // A ripe crop with no config falls back to the sprout's colour.
            const Color look = plot->State() == farm::PlotStateType::Ready && crop
                                   ? color(crop->IconSprite)
                                   : color("world/farm_sprout");
            // Half the height is added so that the crop's underside rests at the bed's height.
            projector.AddBox(out, obj.transform(), {0, bed.y + height / 2, 0}, {side, height, side}, look,
                             &obj);
            break;
        }
    }
}

}  // namespace hw::app
