#pragma once

#include "people/household/IPersonDataButton.h"
#include "platform/runtime/Inject.h"

namespace hw::hud {

// The HUD person button's presenter. Until the button arrives with its screen, it only counts what it
// was asked to redraw.
class PersonDataButtonViewController final : public people::IPersonDataButton {
  public:
    using Inject = platform::Deps<>;

    PersonDataButtonViewController() { instance_ = this; }
    ~PersonDataButtonViewController() override {
        if (instance_ == this) instance_ = nullptr;
    }
    PersonDataButtonViewController(const PersonDataButtonViewController&) = delete;
    PersonDataButtonViewController& operator=(const PersonDataButtonViewController&) = delete;

    static PersonDataButtonViewController* Instance() { return instance_; }

    // The selected person's portrait, name, age and stats.
    void ForceReDrawPerson() { ++redrawCount_; }
    // The controlled person's first name and age.
    void RefreshPersonStats() override { ++refreshStatsCount_; }

    int RedrawCount() const { return redrawCount_; }
    int RefreshStatsCount() const { return refreshStatsCount_; }

  private:
    static inline PersonDataButtonViewController* instance_ = nullptr;
    int redrawCount_ = 0;
    int refreshStatsCount_ = 0;
};

}  // namespace hw::hud
