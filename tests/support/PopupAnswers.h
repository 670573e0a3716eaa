#pragma once

#include <string>

#include "platform/ui/UiQuery.h"

namespace hw::test {

// Taps the first answer of the popup on top, or else yes to a question, or else the save step of a new
// person's set-up, or else whatever on it takes a tap (tap to close), as a player who answers whatever shows.
// Returns what was clicked, empty when nothing on a popup could be clicked.
inline std::string AnswerTopPopup() {
    std::string fallback;
    for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes()) {
        if (!node.onTopPopup || !node.clickable) continue;
        if (node.path.find("/Answers/Answer") != std::string::npos) {
            platform::UiQuery::Click(node.path);
            return node.path;
        }
        if (node.path.ends_with("ConfirmPopup/Body/Confirm")) {
            platform::UiQuery::Click(node.path);
            return node.path;
        }
        if (node.path.ends_with("/SavePanel/Save") || fallback.empty()) fallback = node.path;
    }
    if (!fallback.empty()) platform::UiQuery::Click(fallback);
    return fallback;
}

}  // namespace hw::test
