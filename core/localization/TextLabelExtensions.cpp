/*
 * Connects localized references to handlers, labels and streams. The label and stream forms wrap
 * their target in a handler and go through the first BindTo, which subscribes to changes and
 * starts loading the current text. Both paths share one Binding, whose flag silences them once the
 * handle is disposed.
 */
#include "core/localization/TextLabelExtensions.h"

#include <exception>
#include <utility>

#include "core/localization/LocalizedStringExtensions.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Task.h"

namespace hw::core::TextLabelExtensions {
namespace {

// Shared by the change callback, the initial load and the returned handle, so it lives until the
// last of them lets go.
struct Binding {
    TextHandler handler;
    platform::Subscription changed;
    bool released = false;
};

std::shared_ptr<platform::IDisposable> NoOpHandle() {
    return std::make_shared<platform::Disposable>([] {});
}

// Both parameters are values: the coroutine may still be suspended after BindTo has returned.
platform::Task<> LoadInitialText(platform::LocalizedString localizedString,
                                 std::shared_ptr<Binding> binding) {
    std::string text;
    try {
        text = co_await LocalizedStringExtensions::GetFixedLocalizedStringAsync(localizedString);
    } catch (const std::exception& e) {
        // A failure after release is dropped silently, as nobody is waiting for the text any more.
        if (!binding->released) platform::Log::Error(std::string("[TextLabelExtensions] ") + e.what());
        co_return;
    }
    // A binding released while its text loaded must not touch its handler's target any more.
    if (binding->released) co_return;
    binding->handler(text);
}

}  // namespace

std::shared_ptr<platform::IDisposable> BindTo(const platform::LocalizedString& localizedString,
                                              TextHandler handler, bool allowEmpty) {
    if (!handler) {
        platform::Log::Error("Cannot bind to a null handler.");
        return NoOpHandle();
    }
    // Without allowEmpty, an empty reference is bound like any other.
    if (allowEmpty && localizedString.IsEmpty()) {
        handler(std::string());
        return nullptr;
    }

    auto binding = std::make_shared<Binding>();
    binding->handler = std::move(handler);
    binding->changed = localizedString.OnStringChanged([binding](const std::string& text) {
        if (binding->released) return;
        binding->handler(LocalizedStringExtensions::FixForSelectedLocale(text));
    });
    // Not awaited: the caller gets its handle at once, and the text may arrive later.
    LoadInitialText(localizedString, binding).Forget();

    return std::make_shared<platform::Disposable>([binding] {
        // Disposing the subscription does not stop a load in progress; this flag does, when
        // LoadInitialText resumes.
        binding->released = true;
        binding->changed.Dispose();
    });
}

std::shared_ptr<platform::IDisposable> BindTo(const platform::LocalizedString& localizedString,
                                              platform::Text* label, bool allowEmpty) {
    // Tested here because the lambda below is never an empty handler, so the other overload could
    // not notice a missing label.
    if (!label) {
        platform::Log::Error("Cannot bind to a null handler.");
        return NoOpHandle();
    }
    // The label may be destroyed before the binding is released.
    platform::WeakRef<platform::Text> target(label);
    return BindTo(
        localizedString,
        [target](const std::string& text) {
            if (platform::Text* t = target.Get()) t->SetText(text);
        },
        allowEmpty);
}

platform::Observable<std::string> AsObservable(const platform::LocalizedString& localizedString,
                                               bool allowEmpty) {
    // The reference is captured by copy, since binding starts only when someone subscribes,
    // possibly long after this call.
    return platform::Observables::Create<std::string>(
        [localizedString, allowEmpty](platform::Observer<std::string> observer) {
            std::shared_ptr<platform::IDisposable> handle = BindTo(
                localizedString, [observer](const std::string& text) { observer.OnNext(text); }, allowEmpty);
            if (!handle) handle = NoOpHandle();
            return platform::Disposable([handle] { handle->Dispose(); });
        });
}

}  // namespace hw::core::TextLabelExtensions
