/*
 * Switches the backdrop's object on and off, and forgets the shared instance when that same
 * instance is destroyed.
 */
#include "ui/input/BackScreenClickDetector.h"

#include "platform/engine/GameObject.h"

namespace hw::ui {

void BackScreenClickDetector::Show() {
    gameObject().SetActive(true);
}

void BackScreenClickDetector::Hide() {
    if (!IsDestroyed()) gameObject().SetActive(false);
}

void BackScreenClickDetector::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hw::ui
