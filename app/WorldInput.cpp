#include "app/WorldInput.h"

#include <cstdio>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace hw::app {

using namespace hw::platform;

std::optional<Vector2> WorldInput::Resolve(const std::string& place, std::string& error) const {
    float x = 0, y = 0;
    char tail = 0;
    if (std::sscanf(place.c_str(), "%f,%f%c", &x, &y, &tail) == 2) {
        if (x < 0 || y < 0 || x > Screen::width() || y > Screen::height()) {
            error = "the point " + place + " is off the screen";
            return std::nullopt;
        }
        return Vector2{x, y};
    }
    GameObject* object = GameObject::Find(place);
    if (!object || !object->activeInHierarchy()) {
        error = "no world object '" + place + "'";
        return std::nullopt;
    }
    Camera* camera = Camera::main();
    if (!camera) {
        error = "no camera shows '" + place + "'";
        return std::nullopt;
    }
    Vector3 screen = camera->WorldToScreenPoint(object->transform().position());
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > Screen::width() ||
        screen.y > Screen::height()) {
        error = "'" + place + "' is not on the screen";
        return std::nullopt;
    }
    return Vector2{screen.x, screen.y};
}

bool WorldInput::Tap(const std::string& place, std::string& error) {
    auto point = Resolve(place, error);
    if (!point) return false;
    Input::Tap(*point);
    loop_->RunFrames(3);
    return true;
}

bool WorldInput::Drag(const std::string& from, const std::string& to, std::string& error) {
    auto start = Resolve(from, error);
    if (!start) return false;
    auto end = Resolve(to, error);
    if (!end) return false;
    constexpr int kSteps = 30;
    Input::BeginTouch(0, *start);
    loop_->Tick();
    for (int i = 1; i <= kSteps; ++i) {
        Input::MoveTouch(0, Vector2::Lerp(*start, *end, static_cast<float>(i) / kSteps));
        loop_->Tick();
    }
    Input::EndTouch(0);
    loop_->RunFrames(2);
    return true;
}

}  // namespace hw::app
