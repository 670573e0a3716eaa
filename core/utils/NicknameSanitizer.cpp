/*
 * Copies the name in one pass, putting a backslash before markup characters and spelling tabs and
 * line breaks as two-character escapes.
 */
#include "core/utils/NicknameSanitizer.h"

namespace hw::core {

std::string NicknameSanitizer::Sanitize(const std::string& nickname) {
    if (nickname.empty()) return nickname;
    std::string out;
    out.reserve(nickname.size() + 8);
    for (char c : nickname) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            // Escaping the backslash keeps a typed \n distinct from a real line break. Sanitizing
            // twice escapes again: / becomes \/ and then \\\/.
            case '\\':
                out += "\\\\";
                break;
            case '/':
            case '<':
            case '=':
            case '>':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace hw::core
