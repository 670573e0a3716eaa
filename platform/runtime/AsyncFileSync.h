#pragma once

#include <memory>

struct io_uring;

namespace hw::platform {

// Syncs one file without waiting for the disk: each sync goes on the kernel's asynchronous I/O queue
// (io_uring), and its result is collected later, on the thread that started it. No thread of ours
// waits for it. Where the kernel offers no such queue (an old kernel, a sandbox that forbids it), Open
// gives none and the caller syncs as it did.
class AsyncFileSync {
  public:
    // Takes an open descriptor of the file; null when no queue could be set up (the descriptor is
    // closed then as well).
    static std::unique_ptr<AsyncFileSync> Open(int fd);

    // Waits for the syncs started, then closes the descriptor.
    ~AsyncFileSync();
    AsyncFileSync(const AsyncFileSync&) = delete;
    AsyncFileSync& operator=(const AsyncFileSync&) = delete;

    // Starts a sync of what has been written to the file so far (its data and the size that reads it).
    // The errno when it could not be started; 0 when it is on its way.
    int Start();
    // Collects the syncs that have ended (all of those started, when `wait`). The errno of the first
    // that failed since the last collection; 0 when none did.
    int Collect(bool wait);
    int InFlight() const { return inFlight_; }
    int Descriptor() const { return fd_; }

  private:
    AsyncFileSync(int fd, std::unique_ptr<io_uring> ring);
    bool CollectOne(bool wait, int& error);

    int fd_;
    std::unique_ptr<io_uring> ring_;
    int inFlight_ = 0;
    int pendingError_ = 0;  // of a sync collected by Start to make room, for the next Collect
};

}  // namespace hw::platform
