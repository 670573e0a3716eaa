/*
 * Connects input widgets to float fields of one settings object through a static table of member
 * pointers. Awake walks the table once, resolves each row's widget on this instance and hands it a
 * getter and a setter for the matching field. No copy of the values is kept here.
 */
#include "debug/FreeCameraSettingsTuner.h"

#include "debug/CameraSettingInput.h"

namespace hw::debug {

const std::array<FreeCameraSettingsTuner::Binding, 18>& FreeCameraSettingsTuner::Bindings() {
    using T = FreeCameraSettingsTuner;
    using S = ui::FreeCameraSettings;
    // The size must equal the number of rows: a spare slot would be zero-filled, and Awake would
    // then apply its null member pointer.
    static const std::array<Binding, 18> bindings{{
        {"PanSensitivity", &T::panSensitivity, &S::PanSensitivity},
        {"PanSmoothing", &T::panSmoothing, &S::PanSmoothing},
        {"ZoomSpeed", &T::zoomSpeed, &S::ZoomSpeed},
        {"ZoomSmoothing", &T::zoomSmoothing, &S::ZoomSmoothing},
        {"MinDistance", &T::minDistance, &S::MinDistance},
        {"MaxDistance", &T::maxDistance, &S::MaxDistance},
        {"ZoomElasticity", &T::zoomElasticity, &S::ZoomElasticity},
        {"ZoomReturnSpeed", &T::zoomReturnSpeed, &S::ZoomReturnSpeed},
        {"InertiaMultiplier", &T::inertiaMultiplier, &S::InertiaMultiplier},
        {"InertiaDamping", &T::inertiaDamping, &S::InertiaDamping},
        {"BoundsPadding", &T::boundsPadding, &S::BoundsPadding},
        {"BoundsElasticity", &T::boundsElasticity, &S::BoundsElasticity},
        {"HorizontalRotation", &T::horizontalRotation, &S::HorizontalRotation},
        {"TiltAngleAtMaxZoom", &T::tiltAngleAtMaxZoom, &S::TiltAngleAtMaxZoom},
        {"TiltAngleAtMinZoom", &T::tiltAngleAtMinZoom, &S::TiltAngleAtMinZoom},
        {"TiltStartDistance", &T::tiltStartDistance, &S::TiltStartDistance},
        {"PanMultiplierX", &T::PanMultiplierX, &S::PanMultiplierX},
        {"PanMultiplierZ", &T::PanMultiplierZ, &S::PanMultiplierZ},
    }};
    return bindings;
}

void FreeCameraSettingsTuner::Awake() {
    if (!settings) return;
    ui::FreeCameraSettings& s = *settings;
    // An input scene data left out is skipped; only the two elastic zoom values are meant to be optional.
    for (const Binding& b : Bindings()) {
        CameraSettingInput* input = this->*b.input;
        if (!input) continue;
        const auto field = b.field;
        // Both lambdas refer to the settings object itself, not to the local name, so they remain
        // usable after Awake returns as long as that object lives. Pointing settings elsewhere
        // later does not redirect them.
        input->Bind([&s, field] { return s.*field; }, [&s, field](float v) { s.*field = v; });
    }
}

}  // namespace hw::debug
