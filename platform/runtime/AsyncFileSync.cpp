#include "platform/runtime/AsyncFileSync.h"

#include <liburing.h>
#include <unistd.h>

#include <cerrno>

namespace hw::platform {

namespace {
// Syncs in flight at once before a start waits for one to end; a save rarely has more than one.
constexpr unsigned kQueueDepth = 8;
}  // namespace

std::unique_ptr<AsyncFileSync> AsyncFileSync::Open(int fd) {
    auto ring = std::make_unique<io_uring>();
    if (fd < 0 || io_uring_queue_init(kQueueDepth, ring.get(), 0) != 0) {
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<AsyncFileSync>(new AsyncFileSync(fd, std::move(ring)));
}

AsyncFileSync::AsyncFileSync(int fd, std::unique_ptr<io_uring> ring) : fd_(fd), ring_(std::move(ring)) {}

AsyncFileSync::~AsyncFileSync() {
    Collect(true);
    io_uring_queue_exit(ring_.get());
    ::close(fd_);
}

int AsyncFileSync::Start() {
    io_uring_sqe* sqe = io_uring_get_sqe(ring_.get());
    while (!sqe && inFlight_ > 0) {
        int ignored = 0;  // reported by the next collection only when it failed: keep the first
        CollectOne(true, ignored);
        if (ignored != 0 && pendingError_ == 0) pendingError_ = ignored;
        sqe = io_uring_get_sqe(ring_.get());
    }
    if (!sqe) return EBUSY;
    io_uring_prep_fsync(sqe, fd_, IORING_FSYNC_DATASYNC);
    const int submitted = io_uring_submit(ring_.get());
    if (submitted < 0) return -submitted;
    if (submitted == 0) return EAGAIN;
    ++inFlight_;
    return 0;
}

int AsyncFileSync::Collect(bool wait) {
    int first = pendingError_;
    pendingError_ = 0;
    int error = 0;
    while (inFlight_ > 0 && CollectOne(wait, error))
        if (first == 0) first = error;
    return first;
}

// Collects one ended sync, with its errno (0 when it worked); false when none has ended and `wait` is
// false.
bool AsyncFileSync::CollectOne(bool wait, int& error) {
    io_uring_cqe* cqe = nullptr;
    int rc = wait ? io_uring_wait_cqe(ring_.get(), &cqe) : io_uring_peek_cqe(ring_.get(), &cqe);
    while (wait && rc == -EINTR) rc = io_uring_wait_cqe(ring_.get(), &cqe);
    if (rc == -EAGAIN || (rc == 0 && !cqe)) return false;
    if (rc < 0) {
        // The queue itself failed: the syncs in it count as ended, and failed.
        inFlight_ = 0;
        error = -rc;
        return true;
    }
    error = cqe->res < 0 ? -cqe->res : 0;
    io_uring_cqe_seen(ring_.get(), cqe);
    --inFlight_;
    return true;
}

}  // namespace hw::platform
