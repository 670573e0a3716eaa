#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/runtime/IObjectResolver.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupId.h"

namespace hw::ui {

// Which controller type serves each popup id. Scenes bind their controllers while their container lives.
class PopupControllerMap {
  public:
    struct ControllerType {
        std::type_index type = typeid(void);
        // Resolves the controller from the container that makes the popup.
        std::function<std::shared_ptr<IPopupController>(platform::IObjectResolver&)> resolve;
    };

    // Sets or replaces the id's type.
    template <class TController>
    void Register(PopupId id) {
        static_assert(std::is_base_of_v<IPopupController, TController>,
                      "a popup controller implements IPopupController");
        map_[id] = ControllerType{
            typeid(TController), [](platform::IObjectResolver& resolver) {
                return std::static_pointer_cast<IPopupController>(resolver.TryResolve<TController>());
            }};
    }
    // Removes the id's type, whoever registered it.
    void Unregister(PopupId id) { map_.erase(id); }
    const ControllerType* TryGetControllerType(PopupId id) const {
        auto it = map_.find(id);
        return it != map_.end() ? &it->second : nullptr;
    }

  private:
    std::unordered_map<PopupId, ControllerType> map_;
};

}  // namespace hw::ui
