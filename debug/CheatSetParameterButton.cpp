/*
 * Runs one typed parameter row for an int, a float or a string. The three public initializers wrap
 * their callback and share Initialize, which stores the default as the applied value. The
 * alternative held by that value is the row's type from then on: Parse reads it to decide how to
 * treat the text. Typing only recolours the marker; the button's Apply stores the value and calls
 * back.
 */
#include "debug/CheatSetParameterButton.h"

#include "debug/ListenerGroup.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace hw::debug {

namespace {

std::string ValueText(const CheatSetParameterButton::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return platform::ToText(*f);
    // With the other two alternatives ruled out above, only a string can be left, so this get
    // cannot throw.
    return std::get<std::string>(value);
}

}  // namespace

void CheatSetParameterButton::InitializeInt(const std::string& parameterName, std::int32_t defaultValue,
                                            std::function<void(std::int32_t)> callback) {
    // The get in this wrapper matches because Parse produces the same alternative as the applied
    // value, which starts here as an int. The other two initializers rest on the same rule.
    Initialize(parameterName, defaultValue, [callback = std::move(callback)](const Value& v) {
        if (callback) callback(std::get<std::int32_t>(v));
    });
}

void CheatSetParameterButton::InitializeFloat(const std::string& parameterName, float defaultValue,
                                              std::function<void(float)> callback) {
    Initialize(parameterName, defaultValue, [callback = std::move(callback)](const Value& v) {
        if (callback) callback(std::get<float>(v));
    });
}

void CheatSetParameterButton::InitializeString(const std::string& parameterName,
                                               const std::string& defaultValue,
                                               std::function<void(const std::string&)> callback) {
    Initialize(parameterName, defaultValue, [callback = std::move(callback)](const Value& v) {
        if (callback) callback(std::get<std::string>(v));
    });
}

void CheatSetParameterButton::Initialize(const std::string& parameterName, Value defaultValue,
                                         std::function<void(const Value&)> apply) {
    // A row set up again listens once, not twice.
    disposables_.Clear();
    // The default counts as already applied: the marker starts green and the callback is not
    // called for it.
    applied_ = std::move(defaultValue);
    apply_ = std::move(apply);
    if (nameLabel) nameLabel->SetText(parameterName);
    if (inputField) inputField->SetTextWithoutNotify(ValueText(applied_));
    SetMarker(true);
    Listen<platform::Button>(disposables_, applyButton, &platform::Button::onClick, [this] { Apply(); });
    Listen<platform::InputField>(disposables_, inputField, &platform::InputField::onValueChanged,
                                 [this](const std::string& text) { OnInputChanged(text); });
}

void CheatSetParameterButton::OnDestroy() {
    disposables_.Dispose();
}

// Writes to out only on success. A string row accepts any text, the empty one included.
bool CheatSetParameterButton::Parse(const std::string& text, Value& out) const {
    if (std::holds_alternative<std::int32_t>(applied_)) {
        std::int32_t v = 0;
        if (!platform::ParseInt(text, v)) return false;
        out = v;
    } else if (std::holds_alternative<float>(applied_)) {
        float v = 0;
        if (!platform::ParseFloat(text, v)) return false;
        out = v;
    } else {
        out = text;
    }
    return true;
}

void CheatSetParameterButton::Apply() {
    // Without an input field the text is empty, which a string row applies as its new value.
    const std::string text = inputField ? inputField->text() : std::string();
    Value parsed;
    if (!Parse(text, parsed)) {
        // Only int and float rows can get here, since text for a string row does not fail to
        // parse.
        const char* type = std::holds_alternative<std::int32_t>(applied_) ? "int" : "float";
        platform::Log::Error(platform::Format("Cant parse {0} to {1}", text, type));
        return;
    }
    SetMarker(true);
    // Stored before the callback runs, so a callback that asks for AppliedValue gets the new
    // value. A failed parse returns earlier and leaves the old value and the marker as they were.
    applied_ = std::move(parsed);
    if (apply_) apply_(applied_);
}

void CheatSetParameterButton::OnInputChanged(const std::string& text) {
    Value parsed;
    // Compares values, not what was typed: with 5 applied, typing 7 turns the marker red and
    // typing 5 again turns it green without a press. Text that does not parse is red too.
    SetMarker(Parse(text, parsed) && parsed == applied_);
}

void CheatSetParameterButton::SetMarker(bool applied) {
    if (applyImage) applyImage->SetColor(applied ? platform::Color{0, 1, 0, 1} : platform::Color{1, 0, 0, 1});
}

}  // namespace hw::debug
