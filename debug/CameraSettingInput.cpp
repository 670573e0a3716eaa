/*
 * Ties a text input to a value owned elsewhere through a getter and a setter. Bind shows the value
 * and starts listening; each edit then goes to the setter, or is replaced by the getter's value
 * when it does not parse.
 */
#include "debug/CameraSettingInput.h"

#include "debug/ListenerGroup.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/InputField.h"

namespace hw::debug {

void CameraSettingInput::Bind(std::function<float()> getter, std::function<void(float)> setter) {
    getter_ = std::move(getter);
    setter_ = std::move(setter);
    ShowCurrent();
    // Dropping the earlier listener lets a row be bound again without one edit being written
    // twice.
    disposables_.Clear();
    Listen<platform::InputField>(disposables_, inputField, &platform::InputField::onValueChanged,
                                 [this](const std::string& text) { OnValueChanged(text); });
}

void CameraSettingInput::OnValueChanged(const std::string& value) {
    float parsed = 0;
    if (platform::ParseFloat(value, parsed)) {
        if (setter_) setter_(parsed);
        return;
    }
    ShowCurrent();
}

void CameraSettingInput::OnDestroy() {
    disposables_.Dispose();
}

void CameraSettingInput::ShowCurrent() {
    // Setting the text without notifying keeps this refresh from coming back through
    // OnValueChanged as an edit.
    if (inputField && getter_) inputField->SetTextWithoutNotify(platform::ToText(getter_()));
}

}  // namespace hw::debug
