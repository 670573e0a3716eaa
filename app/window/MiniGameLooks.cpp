/*
 * Gathers what the mini-game camera shows and paints it in two passes. A visit to the scene's
 * objects fills items_ with renderers whose material carries a "minigame/" key and with exercise
 * avatars, each with its depth. A sort then puts the far ones first, and a loop turns each item
 * into a box and, for some, a label. The items hold bare pointers to game objects, so they are
 * rebuilt on each drawing call and read only within it.
 */
#include "app/window/MiniGameLooks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "minigames/cooking/C_Item.h"
#include "minigames/exercise/ExersiseAnimator.h"
#include "minigames/shell/GameSelector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/WorldProjector.h"

namespace hw::app {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

constexpr std::string_view kKeyPrefix = "minigame/";
constexpr Vector3 kAvatarSize{0.7f, 1.7f, 0.5f};
constexpr float kLabelFont = 30;

// Empty when there is no material or its key lacks the prefix, and callers take that as not to be
// drawn: "minigame/pot" comes back whole, "world/floor" as nothing.
std::string_view LookOf(const platform::MeshRenderer& renderer) {
    const platform::Material* material = renderer.sharedMaterial();
    if (!material) return {};
    std::string_view key = material->mainTexture();
    return key.substr(0, kKeyPrefix.size()) == kKeyPrefix ? key : std::string_view();
}

}  // namespace

void MiniGameLooks::Add(platform::DrawList& out, const platform::WorldProjector& projector) {
    // The house's frames pass over it without a look at the objects.
    if (!projector.active() ||
        platform::SceneManager::ActiveScene().name() != minigames::OpenSceneButton::kSceneName)
        return;
    items_.clear();
    struct Context {
        std::vector<Item>* items;
        const platform::WorldProjector* projector;
    } context{&items_, &projector};
    // The visitor captures nothing, so the item list and the projector reach it through the
    // untyped context pointer.
    GameObject::VisitAllObjects(false, &context, [](void* raw, platform::Component* c) {
        auto& ctx = *static_cast<Context*>(raw);
        if (!c->isActiveAndEnabled() || c->IsDestroyed()) return false;
        const GameObject& obj = c->gameObject();
        if (auto* renderer = dynamic_cast<platform::MeshRenderer*>(c)) {
            if (!LookOf(*renderer).empty())
                ctx.items->push_back(
                    {&obj, renderer, false, ctx.projector->Depth(renderer->bounds().center)});
        } else if (auto* avatar = dynamic_cast<minigames::ExersiseAnimator*>(c)) {
            // The component is stored untyped; the avatar flag alone tells the drawing loop which
            // type to cast it back to, so flag and pointer must be set together.
            ctx.items->push_back({&obj, avatar, true, ctx.projector->Depth(obj.transform().position())});
        }
        return false;
    });
    // Later boxes paint over earlier ones, so greater depth goes first. Items of equal depth may
    // come out in either order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    const Color ink = looks_->text().dark;
    for (const Item& item : items_) {
        const platform::Transform& t = item.object->transform();
        if (item.avatar) {
            // The box is centred half its height up, 0.85 for a height of 1.7, which stands it on
            // the object's origin.
            projector.AddBox(out, t, {0, kAvatarSize.y / 2, 0}, kAvatarSize,
                             looks_->SpriteColor("minigame/avatar"), item.object);
            std::string pose = static_cast<const minigames::ExersiseAnimator*>(item.thing)->CurrentClip();
            projector.AddLabel(out, t.position() + Vector3{0, kAvatarSize.y + 0.25f, 0}, pose,
                               kLabelFont * 1.4f, 360, ink, item.object);
            continue;
        }
        auto* renderer = static_cast<const platform::MeshRenderer*>(item.thing);
        const platform::Bounds local = renderer->localBounds();
        // An ingredient is drawn as the object a tap picks; its model is named after it, and so is the pot.
        const auto* ingredient = item.object->GetComponentInParent<minigames::C_Item>();
        const GameObject* source = ingredient ? &ingredient->gameObject() : item.object;
        projector.AddBox(out, t, local.center, local.size(), looks_->SpriteColor(LookOf(*renderer)), source);
        // An ingredient's highlight gets a box but no name, otherwise the name would appear twice.
        const bool model = ingredient && item.object != ingredient->_highlighter;
        if (model || LookOf(*renderer) == "minigame/pot")
            projector.AddLabel(out, renderer->bounds().center, item.object->name(), kLabelFont, 220,
                               model ? ink : looks_->text().light, source);
    }
}

}  // namespace hw::app
