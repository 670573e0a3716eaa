/*
 * Loads files the player names and turns each failure into a message naming the file and its role.
 * Read runs Check for the early refusals, then counts the bytes as they arrive, because Check can
 * compare a size with the limit only for a regular file.
 */
#include "app/InputFile.h"

#include <filesystem>
#include <fstream>

namespace hw::app::InputFile {

namespace fs = std::filesystem;

std::string SizeText(std::uintmax_t bytes) {
    // Only whole mebibytes are shortened: 16777216 gives "16 MiB", while 1536 gives "1536 bytes".
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

bool Check(const std::string& path, const char* what, std::uintmax_t limit, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = std::string("cannot read ") + what + " " + path + ": no such file";
        return false;
    }
    if (fs::is_directory(status)) {
        error = std::string(what) + " " + path + " is a folder, not a file";
        return false;
    }
    if (fs::is_regular_file(status)) {
        const std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size > limit) {
            error = std::string(what) + " " + path + " is larger than " + SizeText(limit);
            return false;
        }
    }
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
        error = std::string("cannot read ") + what + " " + path;
        return false;
    }
    return true;
}

bool Read(const std::string& path, const char* what, std::uintmax_t limit, std::string& text,
          std::string& error) {
    text.clear();
    if (!Check(path, what, limit, error)) return false;
    std::ifstream in(path, std::ios::binary);
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each chunk of at most 64 KiB, so an endless input never holds more than the
        // limit plus one chunk.
        if (text.size() > limit) {
            text.clear();
            error = std::string(what) + " " + path + " is larger than " + SizeText(limit);
            return false;
        }
    }
    // Reaching the end sets only eof and fail, so bad marks a real read error; the partial text is
    // then dropped.
    if (in.bad()) {
        text.clear();
        error = std::string("cannot read ") + what + " " + path;
        return false;
    }
    return true;
}

}  // namespace hw::app::InputFile
