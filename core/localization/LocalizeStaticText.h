#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"

namespace hw::core {

// Shows a localized reference on a static label while enabled, following language changes.
class LocalizeStaticText : public platform::Component {
  public:
    // Scene values.
    platform::LocalizedString localizedString;
    platform::Text* legacyText = nullptr;  // written when set
    platform::Text* tmpText = nullptr;     // written when there is no legacy label

    // The subscription goes with the component, also when it is freed without callbacks.
    ~LocalizeStaticText() override { Release(); }

    void SetLocalizedString(platform::LocalizedString newString);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Register();
    void Release();
    void UpdateText(const std::string& text);

    std::optional<platform::LocalizedString> registeredString_;
    platform::Subscription changed_;
    // Dropped on release, so a request still loading no longer writes to the labels.
    std::shared_ptr<bool> requestAlive_;
};

}  // namespace hw::core
