#include "house/rooms/RoomObjectHandler.h"

#include <algorithm>

#include "core/lighting/AdditionalLightController.h"
#include "house/areas/AreaObject.h"
#include "house/rooms/IActionSwappable.h"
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

// The new model keeps the current spots: each current one takes the place of the new one at its index,
// the new ones are destroyed, and current ones beyond the new model's count are appended.
template <class Spot>
void MergeSpots(const std::vector<Spot*>& current, std::vector<Spot*>& fresh, Transform& newParent) {
    std::size_t common = std::min(current.size(), fresh.size());
    for (std::size_t i = 0; i < common; ++i) {
        Spot* c = current[i];
        Spot* n = fresh[i];
        if (c) c->transform().SetParent(&newParent, true);
        if (c && n) CopyLiveActions(*n, *c);
        // The kept spot's marker takes the new model's mesh (the old model goes with the old piece).
        if (c && n && c->Helper() && n->Helper()) c->Helper()->SetupMeshFilter(n->Helper()->ViewMesh);
        if (n) GameObject::Destroy(&n->gameObject());
        fresh[i] = c;
    }
    if (current.size() < fresh.size()) {
        for (std::size_t i = current.size(); i < fresh.size(); ++i)
            if (fresh[i]) GameObject::Destroy(&fresh[i]->gameObject());
        fresh.resize(current.size());
    } else {
        for (std::size_t i = fresh.size(); i < current.size(); ++i) {
            if (!current[i]) continue;
            current[i]->transform().SetParent(&newParent, true);
            fresh.push_back(current[i]);
        }
    }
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

    MergeSpots(current->InteractiveObjects, fresh->InteractiveObjects, fresh->transform());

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

    // The new model takes the fill light of the room the old one had.
    if (auto* lit = current->GetComponent<core::AdditionalLightController>())
        if (auto* light = fresh->GetComponent<core::AdditionalLightController>())
            light->Initialize(lit->layer);

    current->InteractiveObjects.clear();
    GameObject::Destroy(&current->gameObject());
    roomObject_ = fresh;
    return fresh;
}

}  // namespace hw::house
