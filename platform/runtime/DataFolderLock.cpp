/*
 * Takes an exclusive flock on a file in the data folder and ties it to an object through the open
 * descriptor. Acquire opens the file, tries the lock without waiting, then stores its pid there
 * for a rival's error message. The file stays on disk afterwards; only the lock on it signals use.
 */
#include "platform/runtime/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace hw::platform {

namespace {

// The holder's pid, written by Acquire, for the message a second copy prints.
std::string ReadHolder(int fd) {
    std::array<char, 32> buffer{};
    const ssize_t n = ::pread(fd, buffer.data(), buffer.size() - 1, 0);
    if (n <= 0) return {};
    std::string text(buffer.data(), static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Anything but plain digits gives an empty string, and the message then omits the process.
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error) {
    const std::filesystem::path path = folder / kFileName;
    // No O_TRUNC here, as that would erase the holder's pid before the lock is won. O_CLOEXEC
    // stops an exec'd child from keeping the lock alive.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot lock the data folder " + folder.string() + ": " + path.string() + ": " +
                std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once because later calls may overwrite errno.
        const int code = errno;
        if (code == EWOULDBLOCK) {
            const std::string holder = ReadHolder(fd);
            error = "the data folder " + folder.string() + " is in use by another copy of the game" +
                    (holder.empty() ? std::string() : " (process " + holder + ")");
        } else {
            error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(code);
        }
        ::close(fd);
        return nullptr;
    }
    // Only a message reads this; a failed write leaves it out.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without truncation, "812" written over "40312" would leave a stray digit behind and
    // ReadHolder would reject the text.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace hw::platform
