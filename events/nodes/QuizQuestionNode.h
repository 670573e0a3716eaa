#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "events/graph/BaseNode.h"

namespace hw::events {

// Asks one question of the person's current job quiz in the quiz popup (questionIndex, from 0, wrapping
// round the quiz's length) and goes on through "goodOutput" for a right answer or "badOutput" for a wrong
// one; without a quiz to ask it is skipped through "badOutput". Ports: "input" -> "goodOutput" |
// "badOutput".
class QuizQuestionNode : public BaseNode {
  public:
    static constexpr const char* kGoodOutput = "goodOutput";
    static constexpr const char* kBadOutput = "badOutput";

    // Authored: which question of the quiz (from 0).
    int questionIndex = 0;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
