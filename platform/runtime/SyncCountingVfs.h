#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace hw::platform {

// An SQLite file system over the default one that counts the file syncs made through it: a connection
// opened on it (by name) counts every sync of its database, its log and their companions. A sync is the
// costly part of a save, and the preferences store promises to make few. Registered while it lives;
// every connection on it must be closed before it goes.
class SyncCountingVfs {
  public:
    SyncCountingVfs();
    ~SyncCountingVfs();
    SyncCountingVfs(const SyncCountingVfs&) = delete;
    SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

    // The name to open a connection with (sqlite3_open_v2's last argument); null when it could not be
    // registered, so that the connection opens on the default file system.
    const char* Name() const { return registered_ ? name_.c_str() : nullptr; }
    std::uint64_t Syncs() const { return syncs_; }

  private:
    static sqlite3_vfs* BaseOf(sqlite3_vfs* vfs);
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* base_ = nullptr;
    std::string name_;
    bool registered_ = false;
    std::uint64_t syncs_ = 0;
};

}  // namespace hw::platform
