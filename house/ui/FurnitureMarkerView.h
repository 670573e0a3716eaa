#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::house {

// A button of the furniture screen floating over a point of the house: a room (with its name and a marker
// while it is new) or a piece (with the icon of its kind). It glides from where it starts to its point.
class FurnitureMarkerView : public platform::Component {
  public:
    // Authored.
    platform::RectTransform* transformRoot = nullptr;
    platform::Button* SelectButton = nullptr;
    platform::Text* label = nullptr;
    platform::Image* Icon = nullptr;
    platform::GameObject* marker = nullptr;

    // Follows `point`, starting from `fromPoint`; a lerpSpeed of 0 stands on the point at once.
    void Show(platform::Transform& fromPoint, platform::Transform& point, float lerpSpeed);
    void Hide();
    // Keeps the label's binding to its text (a room's name that follows the language) while it lives.
    void SetLabelBinding(std::shared_ptr<platform::IDisposable> binding);

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Place();

    std::shared_ptr<platform::IDisposable> labelBinding_;
    platform::WeakRef<platform::Transform> followPoint_;
    platform::Vector3 movePosition_{};
    float lerpSpeed_ = 0;
};

}  // namespace hw::house
