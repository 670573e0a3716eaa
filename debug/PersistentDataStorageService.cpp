/*
 * Keeps text files in one folder and reports the failures it checks for with a log line and a
 * false or empty result. Save cleans the name it is given while Read uses it as it stands, so a
 * file saved as "a/b" must be read as "a_b".
 */
#include "debug/PersistentDataStorageService.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/Log.h"

namespace hw::debug {

namespace fs = std::filesystem;
using platform::Log;

namespace {

// Empty text counts as blank too. The unsigned parameter matters: std::isspace is undefined for
// negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

PersistentDataStorageService::PersistentDataStorageService(const std::string& dataFolder)
    : storagePath_((fs::path(dataFolder) / kSubfolder).string()) {
    // The error code keeps a failure here from throwing. It is not reported at this point: Save
    // tries to make the folder again, and a folder still missing shows up there as a file that
    // cannot be opened.
    std::error_code ec;
    if (!fs::exists(storagePath_, ec)) fs::create_directories(storagePath_, ec);
}

std::string PersistentDataStorageService::GetFilePath(const std::string& fileNameWithoutExtension) const {
    return (fs::path(storagePath_) / (fileNameWithoutExtension + kExtension)).string();
}

// With '_' as the replacement, "a/b:c" becomes "a_b_c" and ".." becomes "__".
std::string PersistentDataStorageService::MakeValidFileName(const std::string& name, char replacement) {
    if (IsBlank(name)) return "unnamed";
    static constexpr std::string_view kForbidden = "<>:\"/\\|?*";
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '\0') continue;
        // Compared as unsigned, the bytes of non-ASCII UTF-8 letters lie above 0x7f and pass
        // unchanged; as signed chars they would be negative and count as control characters.
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f || kForbidden.find(c) != std::string_view::npos) ? replacement : c;
    }
    // "." and ".." name folders, not files.
    if (out == "." || out == "..") out = std::string(out.size(), replacement);
    return out;
}

bool PersistentDataStorageService::Save(const std::string& fileNameWithoutExtension,
                                        const std::string& content) {
    const std::string path = GetFilePath(MakeValidFileName(fileNameWithoutExtension, '_'));
    std::error_code ec;
    // The folder may have been removed since the constructor ran.
    fs::create_directories(storagePath_, ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << content;
    // The text may still sit in the stream's buffer, so a full disk can show only at the flush;
    // without it the save would be reported too early.
    if (!file || !file.flush()) {
        Log::Error("[StorageService] Failed to write to " + path + ". Error: cannot write the file");
        return false;
    }
    Log::Info("[StorageService] Successfully saved to: " + path);
    return true;
}

bool PersistentDataStorageService::Read(const std::string& fileNameWithoutExtension, std::string& content) {
    // Cleared first, so each false return leaves the caller with empty text rather than an old
    // one.
    content.clear();
    if (IsBlank(fileNameWithoutExtension)) {
        Log::Error("[StorageService] File name cannot be null or empty.");
        return false;
    }
    const std::string path = GetFilePath(fileNameWithoutExtension);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        Log::Warning("[StorageService] File not found at: " + path);
        return false;
    }
    const auto size = fs::file_size(path, ec);
    // The error code is tested first because the size means nothing after a failure. A file of
    // exactly 16,777,216 bytes is still read.
    if (ec || size > kMaxFileBytes) {
        Log::Error("[StorageService] Failed to read from " + path +
                   ". Error: " + (ec ? ec.message() : "the file is larger than 16 MiB"));
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Copying an empty file sets the fail bit on text, not on file, so an empty file counts as
    // read, with empty content.
    text << file.rdbuf();
    if (!file) {
        Log::Error("[StorageService] Failed to read from " + path + ". Error: cannot read the file");
        return false;
    }
    content = text.str();
    Log::Info("[StorageService] Successfully read from: " + path);
    return true;
}

std::vector<std::string> PersistentDataStorageService::GetAllFilePaths(const std::string& extension) {
    std::vector<std::string> paths;
    std::error_code ec;
    if (!fs::is_directory(storagePath_, ec)) {
        Log::Warning("[StorageService] Storage directory not found: " + storagePath_);
        return paths;
    }
    for (const auto& entry : fs::directory_iterator(storagePath_, ec)) {
        // The extension is compared with its dot and case: ".json" matches "a.json" but not
        // "a.JSON".
        if (entry.path().extension() == extension && entry.is_regular_file(ec))
            paths.push_back(entry.path().string());
    }
    // Directory order differs between file systems; a sorted list keeps the dropdown stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace hw::debug
