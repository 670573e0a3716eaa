#pragma once

#include <functional>
#include <string>

#include "core/hud/INewPersonSetup.h"
#include "ui/popups/BasePopup.h"

namespace hw::hud {

class PersonCustomizeSetupView;

// The popup a new person is set up in: its set-up page, then the name goes back to the event. A second
// set-up that starts while one is open finishes the first (it keeps what the player chose so far) and
// starts over for the new person, its step to the next page shown again.
class NewPersonSetupPopup : public ui::BasePopup, public core::INewPersonSetup {
  public:
    // Published as soon as it exists: the popup starts inactive, before anything wakes it.
    NewPersonSetupPopup() { Publish(this); }
    ~NewPersonSetupPopup() override { Withdraw(this); }

    // Authored.
    PersonCustomizeSetupView* setupView = nullptr;

    void Open(int personId, std::function<void(const std::string& name)> onClosed) override;
    // A set-up waits for its name.
    bool IsOpen() const { return static_cast<bool>(onClosed_); }

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void OnDestroy() override;

  private:
    // Hands the name to the waiting event; false when none waits.
    bool FinishCurrent();

    std::function<void(const std::string& name)> onClosed_;
    bool hiding_ = false;
};

}  // namespace hw::hud
