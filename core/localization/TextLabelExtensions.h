#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Observable.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"

namespace hw::core::TextLabelExtensions {

using TextHandler = std::function<void(const std::string&)>;

// Keeps `handler` fed with the reference's repaired text: now (once the text has loaded) and whenever the
// text or the language changes, until the returned handle is disposed. With `allowEmpty` an empty
// reference calls the handler once with "" and binds nothing (null handle). A missing handler is logged
// and gets a handle that does nothing.
std::shared_ptr<platform::IDisposable> BindTo(const platform::LocalizedString& localizedString,
                                              TextHandler handler, bool allowEmpty = false);
// The same, writing the text into a label.
std::shared_ptr<platform::IDisposable> BindTo(const platform::LocalizedString& localizedString,
                                              platform::Text* label, bool allowEmpty = false);

// The bound texts as a stream: each subscriber gets its own binding, released with the subscription.
platform::Observable<std::string> AsObservable(const platform::LocalizedString& localizedString,
                                               bool allowEmpty = false);

}  // namespace hw::core::TextLabelExtensions
