#include "platform/runtime/ProcessMemory.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>

namespace hw::platform {

std::int64_t ProcessMemory::ResidentBytes() {
    // "size resident shared ..." in pages; read into a stack buffer, since overlays ask twice a second.
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char buffer[128];
    const ssize_t length = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (length <= 0) return -1;
    const char* end = buffer + length;
    const char* p = buffer;
    while (p < end && *p != ' ') ++p;
    std::int64_t pages = 0;
    if (p >= end || std::from_chars(p + 1, end, pages).ec != std::errc()) return -1;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? pages * pageSize : -1;
}

}  // namespace hw::platform
