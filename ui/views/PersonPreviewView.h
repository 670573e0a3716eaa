#pragma once

#include "ui/views/BaseView.h"

namespace hw::ui {

// The portrait preview of a person in a popup. Until portraits are rendered it only remembers whom it
// shows.
class PersonPreviewView : public BaseView {
  public:
    void Initialize(int personId) { personId_ = personId; }
    int PersonId() const { return personId_; }

  private:
    int personId_ = -1;
};

}  // namespace hw::ui
