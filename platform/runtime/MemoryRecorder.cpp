/*
 * A recorder is a small value whose kind decides whether LastValue asks the process, returns a
 * fixed number or gives 0.
 */
#include "platform/runtime/MemoryRecorder.h"

#include "platform/runtime/ProcessMemory.h"

namespace hw::platform {

MemoryRecorder MemoryRecorder::Fixed(std::int64_t bytes) {
    MemoryRecorder r;
    r.kind_ = Kind::Fixed;
    r.fixed_ = bytes;
    return r;
}

MemoryRecorder MemoryRecorder::StartNew(std::string_view name) {
    MemoryRecorder r;
    // An unknown name, or a platform reporting a negative size, leaves the kind at None, so Valid
    // returns false.
    if ((name == kTotalUsedMemory || name == kSystemUsedMemory) && ProcessMemory::ResidentBytes() >= 0)
        r.kind_ = Kind::Process;
    return r;
}

std::int64_t MemoryRecorder::LastValue() const {
    switch (kind_) {
        case Kind::Process: {
            const std::int64_t bytes = ProcessMemory::ResidentBytes();
            // A reading can still fail after a good start; it then counts as 0 while the recorder
            // stays valid.
            return bytes < 0 ? 0 : bytes;
        }
        case Kind::Fixed:
            return fixed_;
        default:
            return 0;
    }
}

}  // namespace hw::platform
