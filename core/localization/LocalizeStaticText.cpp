/*
 * Ties a label to a localized reference for as long as the component is enabled. Register
 * subscribes to changes and also requests the current text; both routes end in UpdateText, and
 * Release cuts both off.
 */
#include "core/localization/LocalizeStaticText.h"

#include <utility>

#include "core/localization/LocalizedStringExtensions.h"

namespace hw::core {

void LocalizeStaticText::OnEnable() {
    Register();
}

void LocalizeStaticText::OnDisable() {
    Release();
}

void LocalizeStaticText::OnDestroy() {
    Release();
}

void LocalizeStaticText::SetLocalizedString(platform::LocalizedString newString) {
    if (newString.SameAs(localizedString)) return;
    Release();
    localizedString = std::move(newString);
    // While inactive only the reference is stored; OnEnable registers it later.
    if (isActiveAndEnabled()) Register();
}

void LocalizeStaticText::Register() {
    // Makes repeated registration harmless: the earlier subscription and request are dropped
    // first.
    Release();
    if (localizedString.IsEmpty()) return;
    registeredString_ = localizedString;
    changed_ = localizedString.OnStringChanged([this](const std::string& text) { UpdateText(text); });

    // The member holds the sole lasting owner of this token, so resetting it in Release expires
    // the weak copy.
    auto alive = std::make_shared<bool>(true);
    requestAlive_ = alive;
    std::weak_ptr<bool> weak = alive;
    localizedString.GetLocalizedStringAsync().OnCompleted(
        [this, weak](const platform::LocalizationOperation<std::string>& operation) {
            // Checked before `this` is touched, since the component may be gone by then.
            if (weak.expired()) return;
            UpdateText(operation.Result());
        });
}

void LocalizeStaticText::Release() {
    changed_.Dispose();
    requestAlive_.reset();
    registeredString_.reset();
}

void LocalizeStaticText::UpdateText(const std::string& text) {
    std::string shown = LocalizedStringExtensions::FixForSelectedLocale(text);
    if (legacyText) {
        legacyText->SetText(std::move(shown));
    } else if (tmpText) {
        tmpText->SetText(std::move(shown));
    }
}

}  // namespace hw::core
