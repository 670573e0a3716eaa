#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

namespace hw::minigames::coloring {

// The coloring book's fixed settings.
struct InternalAppSettings {
    static constexpr int TargetFramerate = 60;
    // (pixel limit, factor): the first entry whose limit is above a region's pixel count gives its factor.
    static constexpr std::array<std::pair<int, int>, 5> DownscaleSettings{
        {{65536, 1}, {262144, 2}, {1048576, 4}, {4194304, 8}, {16777216, 16}}};
    // (pixel limit, share): the share of a region's pixels that makes it count as full.
    static constexpr std::array<std::pair<int, float>, 6> RegionsErrorSize{
        {{1024, 0.92f}, {2048, 0.94f}, {4096, 0.95f}, {8192, 0.96f}, {16384, 0.975f}, {65536, 0.985f}}};
    static constexpr float MinBrushSize = 0.2f;  // world units, the brush slider's ends
    static constexpr float MaxBrushSize = 0.5f;
    static constexpr float DefaultBrushSize = 0.3f;
    static constexpr bool SaveProgress = true;
    static constexpr const char* SaveFolderPath = "SavedGames";  // in the data folder
    static constexpr int MinFilledPixelsInRegionToSave = 10;
};

// The coloring book's on/off options, stored by SettingsService.
enum class SettingsOptions : int { ShuffleColors = 0 };

struct AppSettings {
    static const std::map<SettingsOptions, bool>& DefaultSettings() {
        static const std::map<SettingsOptions, bool> defaults{{SettingsOptions::ShuffleColors, true}};
        return defaults;
    }
    static const char* NameOf(SettingsOptions option) {
        switch (option) {
            case SettingsOptions::ShuffleColors:
                return "ShuffleColors";
        }
        return "";
    }
};

}  // namespace hw::minigames::coloring
