#pragma once

namespace hw::people {

// The HUD's person button as the household sees it: redrawn when ages change.
class IPersonDataButton {
  public:
    virtual ~IPersonDataButton() = default;
    // The controlled person's first name and age.
    virtual void RefreshPersonStats() = 0;
};

}  // namespace hw::people
