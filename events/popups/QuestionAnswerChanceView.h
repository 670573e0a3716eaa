#pragma once

#include "events/nodes/AnswerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Image;
class Text;
}  // namespace hw::platform

namespace hw::events {

// The chance badge of an answer: the success chance with the icon of the stat that decides it.
class QuestionAnswerChanceView : public platform::Component {
  public:
    // Authored.
    platform::Text* chanceLabel = nullptr;
    platform::Color chanceColor{1, 1, 1, 1};
    platform::Color noRvChanceColor{0.6f, 0.6f, 0.6f, 1};
    platform::Image* chanceBackground = nullptr;
    platform::Image* noRvChanceBackground = nullptr;
    platform::Image* statImage = nullptr;

    void SetData(const ChanceAnswerData& chanceAnswerData);
    void SetActivity(bool isActive);
    // A video answer always shows 100%, in the look of whether it can be taken now.
    void SetRvAvailable(bool rvAvailable);
};

}  // namespace hw::events
