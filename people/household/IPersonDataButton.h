#pragma once

namespace hw::people {

class Person;

// The HUD's person button as the household sees it: redrawn when ages change, and its portrait drawn again
// when the person it shows gets a new model or new clothes. The HUD publishes it; absent without a HUD.
class IPersonDataButton {
  public:
    virtual ~IPersonDataButton() = default;
    // The controlled person's first name and age.
    virtual void RefreshPersonStats() = 0;
    // The person the button shows (the controlled one).
    virtual bool ShowsPerson(const Person& person) const = 0;
    // Shows the controlled person again, the portrait drawn anew.
    virtual void ForceReDrawPerson() = 0;

    static IPersonDataButton* Instance() { return instance_; }

  protected:
    static void Publish(IPersonDataButton* button) { instance_ = button; }
    static void Withdraw(IPersonDataButton* button) {
        if (instance_ == button) instance_ = nullptr;
    }

  private:
    static inline IPersonDataButton* instance_ = nullptr;
};

}  // namespace hw::people
