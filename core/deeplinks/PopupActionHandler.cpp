#include "core/deeplinks/PopupActionHandler.h"

#include <exception>
#include <string_view>

#include "core/deeplinks/DeepLinkText.h"
#include "platform/engine/Application.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::core {

namespace {

// Waits while the app has no focus (at most `limitMs`), then for the ends of two frames.
platform::Task<> WaitForPaintSafePoint(double limitMs) {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    const double deadline = (loop ? loop->RealtimeSinceStartup() : 0) + limitMs / 1000.0;
    while (!platform::Application::isFocused() && loop && loop->RealtimeSinceStartup() < deadline)
        co_await platform::NextFrame();
    // The second wait lands in the next frame's end: this frame's end phase has begun by then.
    co_await platform::EndOfFrame();
    co_await platform::EndOfFrame();
}

// The parameters are the coroutine's own copies: the handler may go before the popup opens.
platform::Task<> OpenPopup(std::shared_ptr<DeepLinkGate> gate, std::shared_ptr<IUiManager> ui,
                           std::shared_ptr<IDeepLinkLogger> log, std::string routeId,
                           DeepLinkRequest request) {
    try {
        bool ready = true;
        if (gate) ready = co_await gate->WaitReadyAsync();
        if (!ready) {
            if (log) log->Error("No interface to open routeId=" + routeId + " in");
            co_return;
        }
        const std::string name(DeepLinkText::Trim(
            std::string_view(routeId).substr(std::string_view(PopupActionHandler::Prefix).size())));
        if (name.empty()) {
            if (log) log->Error("Popup routeId has empty target: " + routeId);
            co_return;
        }
        co_await WaitForPaintSafePoint(PopupActionHandler::kPaintSafeLimitMs);
        if (log) log->Info("Open popup type=" + name);
        if (ui) co_await ui->ShowPopupAsync(name, std::move(request));
    } catch (const std::exception& e) {
        if (log) log->Error("PopupActionHandler failed", e.what());
    }
}

}  // namespace

bool PopupActionHandler::CanHandle(const std::string& routeId) const {
    return routeId.starts_with(Prefix);
}

void PopupActionHandler::Handle(const std::string& routeId, const DeepLinkRequest& request) {
    OpenPopup(gate_, popupManager_, log_, routeId, request).Forget();
}

}  // namespace hw::core
