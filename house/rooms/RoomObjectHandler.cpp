#include "house/rooms/RoomObjectHandler.h"

#include <algorithm>

#include "core/lighting/AdditionalLightController.h"
#include "house/areas/AreaObject.h"
#include "house/rooms/IActionSwappable.h"
#include "house/rooms/IInteractiveObjectsUser.h"
#include "house/rooms/InteractiveHelper.h"
#include "house/rooms/RoomObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::house {

using platform::GameObject;
using platform::Transform;

namespace {

// Each live action of the kept spot takes over the moving parts of the new model's action at its place.
void CopyLiveActions(const InteractiveObject& from, InteractiveObject& to) {
    const std::vector<IActionSwappable*> fresh = from.GetComponents<IActionSwappable>();
    const std::vector<IActionSwappable*> kept = to.GetComponents<IActionSwappable>();
    for (std::size_t i = 0; i < std::min(fresh.size(), kept.size()); ++i)
        kept[i]->TryCopyFrom(dynamic_cast<platform::Component*>(fresh[i]));
}

platform::Component* AsComponent(InteractiveObject* spot) {
    return spot;
}

platform::Component* AsComponent(ISituationSpot* spot) {
    return dynamic_cast<platform::Component*>(spot);
}

void MoveUnder(platform::Component* spot, Transform& newParent) {
    if (spot) spot->transform().SetParent(&newParent, true);
}

void DestroySpot(platform::Component* spot) {
    if (spot && !spot->gameObject().IsDestroyed()) GameObject::Destroy(&spot->gameObject());
}

// The new model keeps the current spots: each current one takes the place of the new one at its index
// (taking over from it first), the new ones are destroyed, and current ones beyond the new model's count
// are appended.
template <class Spot, class TakeOver>
void MergeSpots(const std::vector<Spot*>& current, std::vector<Spot*>& fresh, Transform& newParent,
                TakeOver takeOver) {
    std::size_t common = std::min(current.size(), fresh.size());
    for (std::size_t i = 0; i < common; ++i) {
        Spot* c = current[i];
        Spot* n = fresh[i];
        MoveUnder(AsComponent(c), newParent);
        if (c && n) takeOver(*c, *n);
        DestroySpot(AsComponent(n));
        fresh[i] = c;
    }
    if (current.size() < fresh.size()) {
        for (std::size_t i = current.size(); i < fresh.size(); ++i) DestroySpot(AsComponent(fresh[i]));
        fresh.resize(current.size());
    } else {
        for (std::size_t i = fresh.size(); i < current.size(); ++i) {
            if (!current[i]) continue;
            MoveUnder(AsComponent(current[i]), newParent);
            fresh.push_back(current[i]);
        }
    }
}

// The kept spot takes over the new model's live actions, and its marker the new model's mesh (the old
// model goes with the old piece).
void TakeOverInteractive(InteractiveObject& kept, const InteractiveObject& fresh) {
    CopyLiveActions(fresh, kept);
    if (kept.Helper() && fresh.Helper()) kept.Helper()->SetupMeshFilter(fresh.Helper()->ViewMesh);
}

}  // namespace

void RoomObjectHandler::Initialize(AreaObject* areaObject, house::RoomObject* roomObject) {
    areaObject_ = areaObject;
    roomObject_ = roomObject;
    disposables_.Clear();
}

house::RoomObject* RoomObjectHandler::HandleRoomObjectChange(const platform::Template& roomObjectTemplate) {
    house::RoomObject* current = roomObject_.Get();
    if (!current) return nullptr;
    Transform& currentTransform = current->transform();
    GameObject* built = roomObjectTemplate.Instantiate(
        currentTransform.position(), currentTransform.rotation(), currentTransform.parent());
    house::RoomObject* fresh = built ? built->GetComponent<house::RoomObject>() : nullptr;
    if (!fresh) {
        if (built) GameObject::Destroy(built);
        return nullptr;
    }
    built->transform().SetSiblingIndex(currentTransform.GetSiblingIndex() + 1);

    const std::vector<InteractiveObject*> builtSpots = fresh->InteractiveObjects;
    MergeSpots(current->InteractiveObjects, fresh->InteractiveObjects, fresh->transform(),
               TakeOverInteractive);
    MergeSpots(current->SituationsInteractiveObjects, fresh->SituationsInteractiveObjects, fresh->transform(),
               [](ISituationSpot& kept, ISituationSpot& replaced) { kept.HandleSwap(replaced); });
    // The current set-up (whose checks name the kept spots) replaces the new model's.
    DestroySpot(fresh->SexInteractiveObjectSetup);
    fresh->SexInteractiveObjectSetup = nullptr;
    if (platform::Component* setup = current->SexInteractiveObjectSetup) {
        MoveUnder(setup, fresh->transform());
        fresh->SexInteractiveObjectSetup = setup;
        current->SexInteractiveObjectSetup = nullptr;
    }

    if (AreaObject* areaObject = areaObject_.Get()) {
        auto placed = std::find(areaObject->RoomObjects.begin(), areaObject->RoomObjects.end(), current);
        if (placed != areaObject->RoomObjects.end()) {
            *placed = fresh;
        } else {
            for (const auto& point : areaObject->RoomObjectPoints) {
                if (point && point->spawnedInstance.Get() == current) {
                    point->spawnedInstance = fresh;
                    break;
                }
            }
        }
    }

    // What the new model's own parts named of its spots now names the kept ones.
    for (IInteractiveObjectsUser* user : built->GetComponentsInChildren<IInteractiveObjectsUser>(true))
        for (std::size_t i = 0; i < builtSpots.size(); ++i) {
            InteractiveObject* kept =
                i < fresh->InteractiveObjects.size() ? fresh->InteractiveObjects[i] : nullptr;
            if (builtSpots[i] && builtSpots[i] != kept) user->ReplaceInteractiveObject(builtSpots[i], kept);
        }

    // The new model takes the fill light of the room the old one had.
    if (auto* lit = current->GetComponent<core::AdditionalLightController>())
        if (auto* light = fresh->GetComponent<core::AdditionalLightController>())
            light->Initialize(lit->layer);

    current->InteractiveObjects.clear();
    current->SituationsInteractiveObjects.clear();
    GameObject::Destroy(&current->gameObject());
    roomObject_ = fresh;
    return fresh;
}

}  // namespace hw::house
