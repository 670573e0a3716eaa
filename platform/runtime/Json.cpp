#include "platform/runtime/Json.h"

#include "platform/runtime/Log.h"

namespace hw::platform {

std::string JsonReadContext::PathText() const {
    std::string text;
    for (const Step& step : path_) {
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.key;
        }
    }
    return text.empty() ? std::string("(root)") : text;
}

void JsonReadContext::WrongType(const char* expected, const char* got) {
    ++count_;
    std::string message = PathText() + ": expected " + expected + ", got " + got;
    (warnings_ ? *warnings_ : own_).push_back(std::move(message));
}

void JsonReadContext::Flush(std::string_view what) {
    if (warnings_ || own_.empty()) return;
    std::string line = "[Json] ";
    line += what;
    line += ": kept defaults for values of the wrong type: ";
    for (std::size_t i = 0; i < own_.size(); ++i) {
        if (i) line += "; ";
        line += own_[i];
    }
    Log::Warning(line);
    own_.clear();
}

std::optional<Json> ParseJson(std::string_view text) {
    // Parse without exceptions: a syntax error yields a discarded value.
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hw::platform
