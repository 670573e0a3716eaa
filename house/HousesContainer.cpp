#include "house/HousesContainer.h"

#include "house/HouseIndexContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using namespace hw::platform;

HousesContainer::HousesContainer(std::shared_ptr<HouseService> service) : service_(std::move(service)) {
    s_instance = this;
}

HousesContainer::~HousesContainer() {
    if (s_instance == this) s_instance = nullptr;
}

House* HousesContainer::CurrentHouse() const {
    return current_.Get();
}

Task<> HousesContainer::InstantiateHouse() {
    int index = HouseIndexContainer::Instance().HouseIndex();
    if (!service_ || !service_->GetLoadedPrefab(index)) {
        Log::Error(Format("[HousesContainer] The house template of house {0} is not loaded.", index));
        co_return;
    }
    GameObject* house = TemplateRegistry::Global().Instantiate(service_->LoadedKey(index));
    if (!house) co_return;
    house->SetName("House");
    current_ = WeakRef<House>(house->GetComponent<House>());
    co_await NextFrame();  // the house's areas set themselves up once they have started
}

}  // namespace hw::house
