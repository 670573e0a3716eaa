/*
 * Turns the remote text into a video cap and puts it in force, through the live WorkRvController
 * if there is one, else in WorkRvSettings.
 */
#include "work/tasks/WorkRvCapRemoteApplier.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/Log.h"
#include "work/WorkRvController.h"
#include "work/tasks/WorkRvSettings.h"

namespace hw::work {

void WorkRvCapRemoteApplier::Apply(const std::string& value, services::IConfigService&) {
    int cap = 0;
    const char* end = value.data() + value.size();
    const auto [at, error] = std::from_chars(value.data(), end, cap);
    // from_chars stops without an error at the first character after the digits, so "12abc" is
    // refused only because at is not end.
    if (error != std::errc() || at != end) {
        platform::Log::Warning(std::string("[WorkRvCapRemoteApplier] ") + kRemoteKey +
                               " is not a whole number: " + value);
        return;
    }
    cap = std::max(cap, 1);
    if (WorkRvController* controller = WorkRvController::Instance())
        controller->ApplyRemoteRvCap(cap);
    else
        WorkRvSettings::Instance().SetRvCap(cap);
}

}  // namespace hw::work
