#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class LocalizedString;
class Text;
}  // namespace hw::platform

namespace hw::ui {

// Reveals a label's text character by character over about a second (typewriter), then calls back.
class TextShowable : public platform::Component {
  public:
    using Callback = std::function<void()>;

    // Authored.
    platform::Text* text = nullptr;
    // Reveal the label's current text whenever the component becomes active.
    bool playOnAwake = false;

    void ShowText(std::string fulltext, Callback callback = nullptr);
    // The localized text, fixed for right-to-left languages.
    void ShowText(const platform::LocalizedString& fulltext, Callback callback = nullptr);
    // Shows everything now and calls the stored callback, also when the reveal had already called it.
    void QuickShowing();

    bool IsRevealing() const { return routine_.has_value(); }

  protected:
    void OnEnable() override;
    // A reveal stopped by deactivation does not call back.
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StopReveal();
    platform::Task<> Reveal(platform::CancellationToken token);

    std::string fullText_;
    Callback action_;
    std::optional<platform::CancellationTokenSource> routine_;
};

}  // namespace hw::ui
