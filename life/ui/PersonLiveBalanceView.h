#pragma once

#include "platform/runtime/Disposable.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class RawImage;
class Text;
}  // namespace hw::platform

namespace hw::life {

// One row of the person info popup's member list: portrait, first name and age of a household member.
class PersonLiveBalanceView : public ui::BaseView {
  public:
    // Authored.
    platform::Text* ageLabel = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::RawImage* personIconImage = nullptr;
    platform::Button* SelectPersonButton = nullptr;

    // Shows the person; the portrait follows as the portrait renderer draws it.
    void Setup(int personId);
    int PersonId() const { return personId_; }

  protected:
    void OnDestroy() override;

  private:
    void RefreshStatsView(int personId);

    int personId_ = -1;
    platform::Disposable portrait_;
};

}  // namespace hw::life
