#pragma once

#include <functional>
#include <string>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::ui {

// A yes/no question with four texts. Each question answers once, after the popup has hidden: the confirm
// button with true, the refuse button and a tap on the background with false.
class ConfirmPopup : public BasePopup {
  public:
    // Authored.
    platform::Button* confirmButton = nullptr;
    platform::Button* refuseButton = nullptr;
    platform::Button* backgroundButtons = nullptr;
    platform::Text* headerLabel = nullptr;
    platform::Text* infoLabel = nullptr;
    platform::Text* confirmButtonLabel = nullptr;
    platform::Text* refuseButtonLabel = nullptr;

    // Opens the popup with the texts; a question still open is answered false first.
    void SetupConfirm(const std::string& headerText, const std::string& infoText,
                      const std::string& confirmText, const std::string& refuseText,
                      std::function<void(bool)> callback);

  protected:
    void OnDestroy() override;

  private:
    void Complete(bool answer);
    void RemoveHandlers();

    std::function<void(bool)> callback_;
};

}  // namespace hw::ui
