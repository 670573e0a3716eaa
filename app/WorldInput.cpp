/*
 * Turns a place given as text into a screen point and plays a tap or drag there, running the
 * game's frames itself before the call returns. Tap and Drag go through Resolve, which takes a
 * point as it is and sends a named object to ScreenPointOf. A place that cannot be resolved comes
 * back as a message before any touch is made.
 */
#include "app/WorldInput.h"

#include "app/Command.h"
#include "app/GameListings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace hw::app {

using namespace hw::platform;

namespace {

std::string ScreenText() {
    return std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
}

// The far edges count as on the screen: at a width of 1920, x = 1920 passes.
bool OnScreen(float x, float y) {
    return x >= 0 && y >= 0 && x <= static_cast<float>(Screen::width()) &&
           y <= static_cast<float>(Screen::height());
}

}  // namespace

std::optional<Vector2> WorldInput::ScreenPointOf(const GameObject& object, std::string& error) {
    // Paintings come first because their tap point is already in screen pixels and needs no camera
    // here.
    if (auto point = PaintingTapPoint(object)) {
        if (OnScreen(point->x, point->y)) return point;
        error = "'" + object.name() + "' is not on the screen";
        return std::nullopt;
    }
    Camera* camera = Camera::main();
    if (!camera) {
        error = "no camera shows '" + object.name() + "'";
        return std::nullopt;
    }
    // A tap at the collider's centre hits what the player sees; the object's origin may lie at a corner.
    Vector3 aim = object.transform().position();
    if (auto* collider = object.GetComponent<Collider>(); collider && collider->isActiveAndEnabled())
        aim = collider->bounds().center;
    Vector3 screen = camera->WorldToScreenPoint(aim);
    // A depth of zero or less is not in front of the camera, yet its x and y could still fall
    // within the screen.
    if (screen.z <= 0 || !OnScreen(screen.x, screen.y)) {
        error = "'" + object.name() + "' is not on the screen";
        return std::nullopt;
    }
    return Vector2{screen.x, screen.y};
}

std::optional<Vector2> WorldInput::Resolve(const std::string& place, std::string& error) const {
    WorldPlace parsed;
    if (!ParsePlace(place, parsed, error)) return std::nullopt;
    if (parsed.isPoint) {
        if (!OnScreen(parsed.x, parsed.y)) {
            error = "the point " + place + " is off the screen (" + ScreenText() + ", origin bottom-left)";
            return std::nullopt;
        }
        return Vector2{parsed.x, parsed.y};
    }
    GameObject* object = GameObject::Find(place);
    if (!object || !object->activeInHierarchy()) {
        error = "no world object '" + place + "' (world lists them)";
        return std::nullopt;
    }
    return ScreenPointOf(*object, error);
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
    // Both ends are resolved before the finger goes down, so a bad target leaves no touch open.
    auto end = Resolve(to, error);
    if (!end) return false;
    constexpr int kSteps = 30;
    Input::BeginTouch(0, *start);
    loop_->Tick();
    for (int i = 1; i <= kSteps; ++i) {
        // One step a frame: step 15 of 30 lies halfway, and step 30 reaches the end point before
        // the lift.
        Input::MoveTouch(0, Vector2::Lerp(*start, *end, static_cast<float>(i) / kSteps));
        loop_->Tick();
    }
    Input::EndTouch(0);
    loop_->RunFrames(2);
    return true;
}

}  // namespace hw::app
