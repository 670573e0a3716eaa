#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::minigames {

// One pose of the exercise game: the button's picture, the card's picture (whose name is the pose's
// key), the clip the avatar plays on a hit and the card's colour.
struct QuickTimeEventSO {
    std::string _image;
    std::string _imageCircle;
    platform::AnimationClip _pose;
    platform::Color _color;
};

// The key a button and a card match by: the hash of the card picture's name.
int PoseKey(const std::string& imageCircle);

struct TimelinePoints {
    bool _fixed = false;  // an authoring mark the game does not read
    std::shared_ptr<const QuickTimeEventSO> _pointData;
    float _interval = 1;   // seconds from this card's release to the next one's
    bool _hidden = false;  // the card starts locked, its pose covered
};

struct QuickTimeLevelData {
    int _movesToComplete = 0;  // copied to the goal; it does not decide the win
    int _missesToFail = 3;
    int _poseAmount = 0;       // pose buttons shown
    float _scrollSpeed = 400;  // interface units a second
    std::vector<TimelinePoints> _levelTimeline;
    std::vector<std::shared_ptr<const QuickTimeEventSO>>
        _thisLevelData;  // the level's poses, in button order
    float _totalTime = 0;
};

// content/settings/ExerciseLevels.json: the poses by name and the levels in order, the timeline naming
// poses. A level without cards, with a speed of 0 or less, fewer than one allowed miss, more buttons
// than poses or a pose not defined is refused with a warning.
struct ExerciseLevels : platform::ScriptableSingleton<ExerciseLevels> {
    static constexpr const char* kAssetPath = "ExerciseLevels";

    struct Pose {
        std::string name;
        std::string image;
        std::string imageCircle;
        std::string clip;
        float clipLength = 1;
        std::string color = "#FFFFFF";
    };
    struct Point {
        std::string pose;
        float _interval = 1;
        bool _hidden = false;
    };
    struct Level {
        int _movesToComplete = 0;
        int _missesToFail = 3;
        int _poseAmount = 0;
        float _scrollSpeed = 400;
        std::vector<Point> _levelTimeline;
        std::vector<std::string> _thisLevelData;
    };
    std::vector<Pose> poses;
    std::vector<Level> levels;

    std::vector<QuickTimeLevelData> Levels() const;
};
HW_JSON_RECORD(ExerciseLevels::Pose, name, image, imageCircle, clip, clipLength, color)
HW_JSON_RECORD(ExerciseLevels::Point, pose, _interval, _hidden)
HW_JSON_RECORD(ExerciseLevels::Level, _movesToComplete, _missesToFail, _poseAmount, _scrollSpeed,
               _levelTimeline, _thisLevelData)
HW_JSON_RECORD(ExerciseLevels, poses, levels)

}  // namespace hw::minigames
