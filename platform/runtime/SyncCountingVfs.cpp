/*
 * Wraps SQLite's default file system in a separately named one that counts file syncs and passes
 * the work on. The constructor fills in and registers the method table, and a connection opts in
 * by opening its database with that name. SQLite then calls Open for each file, which pairs the
 * default file with a small header whose methods unwrap it again. The files add to one counter
 * inside the SyncCountingVfs object, so that object has to outlive the connections using it.
 */
#include "platform/runtime/SyncCountingVfs.h"

#include <atomic>

namespace hw::platform {

namespace {

// A file of the counting file system: the default one's file follows it in the same allocation.
struct CountingFile {
    // Has to stay first: SQLite passes around a pointer to this member, and the methods cast it
    // back to the whole struct.
    sqlite3_file base;
    // Points into the same allocation, just past this struct, so it needs no release of its own.
    sqlite3_file* real;
    // The counter of the owning SyncCountingVfs, so syncs of the database and of its log add up in
    // one number.
    std::uint64_t* syncs;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<CountingFile*>(file)->real;
}

// Every call but the sync goes straight to the default file system's file.
const sqlite3_io_methods kFileMethods = {
    3,
    [](sqlite3_file* f) {
        // Closes the default file only; the memory of both belongs to SQLite.
        sqlite3_file* real = Real(f);
        return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    },
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    },
    [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) {
        // Counted before the call, so a sync that fails is counted too. A sync made directly
        // through the journal pointer, as SqlitePreferencesBackend::Sync does, also arrives here.
        ++*reinterpret_cast<CountingFile*>(f)->syncs;
        return Real(f)->pMethods->xSync(Real(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    },
};

// SQLite looks file systems up by name, so each instance takes its own number; atomic, so that
// instances built on different threads still differ.
std::atomic<int> g_nextId{0};

}  // namespace

SyncCountingVfs::SyncCountingVfs() : base_(sqlite3_vfs_find(nullptr)) {
    // The methods above forward to a file of the third version; an older default would lack some.
    if (!base_ || base_->iVersion < 3) return;
    name_ = "hw-sync-counting-" + std::to_string(g_nextId++);
    // Version 3 tells SQLite that the 64-bit clock and the three system call methods below are
    // filled in.
    vfs_.iVersion = 3;
    // SQLite allocates this many bytes per open file. With 8-byte pointers the header takes 24, so
    // a default file of 120 bytes would give 144, with the default file starting at offset 24.
    vfs_.szOsFile = static_cast<int>(sizeof(CountingFile)) + base_->szOsFile;
    vfs_.mxPathname = base_->mxPathname;
    // SQLite keeps pointers to this table and to the name rather than copies, so neither may move
    // or change while registered.
    vfs_.zName = name_.c_str();
    // The default file system's own calls take it as their first argument, so each one is passed on.
    vfs_.pAppData = this;
    vfs_.xOpen = &SyncCountingVfs::Open;
    // A folder sync asked for through syncDir happens inside the default call and is not added to
    // the count.
    vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
        return BaseOf(v)->xDelete(BaseOf(v), name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
        return BaseOf(v)->xAccess(BaseOf(v), name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
        return BaseOf(v)->xFullPathname(BaseOf(v), name, size, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return BaseOf(v)->xDlOpen(BaseOf(v), name); };
    vfs_.xDlError = [](sqlite3_vfs* v, int size, char* out) { BaseOf(v)->xDlError(BaseOf(v), size, out); };
    vfs_.xDlSym = [](sqlite3_vfs* v, void* lib, const char* symbol) {
        return BaseOf(v)->xDlSym(BaseOf(v), lib, symbol);
    };
    vfs_.xDlClose = [](sqlite3_vfs* v, void* lib) { BaseOf(v)->xDlClose(BaseOf(v), lib); };
    vfs_.xRandomness = [](sqlite3_vfs* v, int size, char* out) {
        return BaseOf(v)->xRandomness(BaseOf(v), size, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* v, int micros) { return BaseOf(v)->xSleep(BaseOf(v), micros); };
    vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return BaseOf(v)->xCurrentTime(BaseOf(v), out); };
    vfs_.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
        return BaseOf(v)->xGetLastError(BaseOf(v), size, out);
    };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
        return BaseOf(v)->xCurrentTimeInt64(BaseOf(v), out);
    };
    vfs_.xSetSystemCall = [](sqlite3_vfs* v, const char* name, sqlite3_syscall_ptr call) {
        return BaseOf(v)->xSetSystemCall(BaseOf(v), name, call);
    };
    vfs_.xGetSystemCall = [](sqlite3_vfs* v, const char* name) {
        return BaseOf(v)->xGetSystemCall(BaseOf(v), name);
    };
    vfs_.xNextSystemCall = [](sqlite3_vfs* v, const char* name) {
        return BaseOf(v)->xNextSystemCall(BaseOf(v), name);
    };
    // The 0 keeps the process default as it is, so only connections that name this file system go
    // through it.
    registered_ = sqlite3_vfs_register(&vfs_, 0) == SQLITE_OK;
}

sqlite3_vfs* SyncCountingVfs::BaseOf(sqlite3_vfs* vfs) {
    return static_cast<SyncCountingVfs*>(vfs->pAppData)->base_;
}

// Connections must be closed by now. SqlitePreferencesBackend closes its database in the
// destructor body, before its members, this object among them, are destroyed.
SyncCountingVfs::~SyncCountingVfs() {
    if (registered_) sqlite3_vfs_unregister(&vfs_);
}

int SyncCountingVfs::Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                          int* outFlags) {
    auto* self = static_cast<SyncCountingVfs*>(vfs->pAppData);
    auto* counting = reinterpret_cast<CountingFile*>(file);
    // One whole header past the start is the first byte of the room reserved by szOsFile.
    counting->real = reinterpret_cast<sqlite3_file*>(counting + 1);
    counting->syncs = &self->syncs_;
    // The default file system gets its own table and its own file, since it knows nothing of the
    // header in front; its result goes back unchanged.
    const int rc = self->base_->xOpen(self->base_, name, counting->real, flags, outFlags);
    // SQLite closes a file whose methods are set, even after a failed open; the default file's say.
    counting->base.pMethods = counting->real->pMethods ? &kFileMethods : nullptr;
    return rc;
}

}  // namespace hw::platform
