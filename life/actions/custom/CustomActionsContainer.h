#pragma once

#include <map>
#include <vector>

#include "core/model/CustomActionType.h"
#include "platform/engine/Component.h"

namespace hw::life {

class BaseCustomAction;
struct CustomActionsSettings;

// The house's staged scenes, one per type.
class CustomActionsContainer : public platform::Component {
  public:
    // Authored: in list order; a later one of a type already listed is not used.
    std::vector<BaseCustomAction*> actions;

    // The scene of that type, or nullptr.
    BaseCustomAction* GetAction(core::CustomActionType type) const;

    // The container on a new object under the parent (a house), with the settings' scenes and their points.
    static CustomActionsContainer& Create(platform::Transform& parent, const CustomActionsSettings& settings);

  protected:
    void Awake() override;

  private:
    std::map<core::CustomActionType, BaseCustomAction*> byType_;
};

}  // namespace hw::life
