#pragma once

#include <cstdint>
#include <string>

namespace hw::debug {

// The developer test notification: its fixed id and channel, and the texts the panel types in.
struct CheatNotificationData {
    static constexpr int kCheatsTestNotification = 100;
    std::string ChannelId = "cheats";
    std::string ChannelName = "Developer tests";
    std::string Title = "Test notification";
    std::string Subtitle;
    std::string Body;
    std::int32_t Priority = 0;
};

}  // namespace hw::debug
