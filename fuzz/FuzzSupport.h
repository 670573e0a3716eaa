#pragma once

// What every fuzz target shares: the input as text, a quiet log, and a scratch file for loaders that
// read from a path.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/runtime/Log.h"

namespace hw::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Logs go nowhere: a fuzz run is about crashes, and printing every refusal would slow it down.
inline void QuietLog() {
    static const bool once = [] {
        platform::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)once;
}

// One file per process in the temporary folder, rewritten with each input.
class ScratchFile {
  public:
    explicit ScratchFile(const char* name) {
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/hw_fuzz_" + name + "_" +
                std::to_string(::getpid()) + ".json";
    }
    ~ScratchFile() { ::unlink(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Write(std::string_view text) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return path_;
    }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace hw::fuzz
