#pragma once

#include "ui/views/BaseView.h"

namespace hw::ui {

// A view that is a whole screen of the UI.
class BaseScreen : public BaseView {};

}  // namespace hw::ui
