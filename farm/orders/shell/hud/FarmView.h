#pragma once

#include <vector>

#include "ui/views/BaseView.h"

namespace hw::farm {

// The farm-only part of the HUD inside the game screen: the way home and the barn counter.
class FarmView : public ui::BaseView {
  public:
    // Authored.
    std::vector<ui::BaseView*> views;

    // The first child of exactly type T, or nullptr.
    template <class T>
    T* GetView() const {
        for (ui::BaseView* view : views)
            if (view != nullptr && ui::TypeOfView(*view) == ui::ViewTypeOf<T>()) return static_cast<T*>(view);
        return nullptr;
    }
    // Shows the farm view first when it is inactive, then hides every present child whose exact type is
    // not listed (no list: all of them).
    void HideAllExcept(const std::vector<ui::ViewType>& exceptTypes, bool immediately);
};

}  // namespace hw::farm
