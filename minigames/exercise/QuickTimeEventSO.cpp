/*
 * Turns the authored exercise settings into the level data the game plays. Levels first builds one
 * shared pose object per name, then resolves each level's pose names to those objects and leaves
 * out a level that fails a check. PoseKey gives the number by which buttons and cards are matched.
 */
#include "minigames/exercise/QuickTimeEventSO.h"

#include <functional>
#include <map>

#include "minigames/shell/ContentColor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames {

int PoseKey(const std::string& imageCircle) {
    // std::hash promises equal results only within one run of the program, so the key must not be
    // saved.
    return static_cast<int>(std::hash<std::string>{}(imageCircle));
}

std::vector<QuickTimeLevelData> ExerciseLevels::Levels() const {
    std::map<std::string, std::shared_ptr<const QuickTimeEventSO>> byName;
    for (const Pose& pose : poses) {
        auto made = std::make_shared<QuickTimeEventSO>();
        made->_image = pose.image;
        made->_imageCircle = pose.imageCircle;
        made->_pose = {pose.clip, pose.clipLength, false};
        if (!ParseContentColor(pose.color, made->_color))
            platform::Log::Warning("[ExerciseLevels] Pose '" + pose.name +
                                   "' has a colour that is not #RRGGBB; white is used.");
        // A later pose with the same name replaces the earlier one.
        byName[pose.name] = made;
    }
    std::vector<QuickTimeLevelData> out;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const Level& level = levels[l];
        QuickTimeLevelData data;
        data._movesToComplete = level._movesToComplete;
        data._missesToFail = level._missesToFail;
        data._poseAmount = level._poseAmount;
        data._scrollSpeed = level._scrollSpeed;
        std::string why;
        for (const Point& point : level._levelTimeline) {
            auto it = byName.find(point.pose);
            if (it == byName.end())
                why = "an unknown pose '" + point.pose + "'";
            else
                data._levelTimeline.push_back({false, it->second, point._interval, point._hidden});
        }
        for (const std::string& name : level._thisLevelData) {
            auto it = byName.find(name);
            if (it == byName.end())
                why = "an unknown pose '" + name + "'";
            else
                data._thisLevelData.push_back(it->second);
        }
        // A later check overwrites the reason of an earlier one, so the warning names the last
        // problem found. "No card" is set only when no unknown pose already explains the empty
        // timeline.
        if (data._levelTimeline.empty() && why.empty()) why = "no card";
        // Written as a negation so that NaN is refused as well.
        if (!(level._scrollSpeed > 0)) why = "a speed of 0 or less";
        if (level._missesToFail < 1) why = "fewer than one miss allowed";
        // QuickTimeEvent::Start reads _thisLevelData up to _poseAmount, so the amount must not
        // exceed the poses that were found.
        if (level._poseAmount < 0 || level._poseAmount > static_cast<int>(data._thisLevelData.size()))
            why = "more buttons than poses";
        if (!why.empty()) {
            platform::Log::Warning(platform::Format("[ExerciseLevels] Level {0} has {1}; it is left out.",
                                                    static_cast<int>(l), why));
            continue;
        }
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace hw::minigames
