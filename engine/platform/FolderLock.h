// Keeps a data folder for one running game. Two games on one folder would each play over
// the other's saved state and keep only one's wins, so a second one is refused. The lock
// is an advisory lock on a file in the folder; the system drops it when the holding
// process ends, however it ends, so a killed game never leaves the folder locked.
#pragma once

#include <string>

namespace engine {

class FolderLock {
public:
    enum class Result {
        Held,         // this process now holds the folder
        Busy,         // another process holds it
        Unavailable,  // no lock file can be opened there (a read-only folder without one)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the file `name` in `folder` without waiting. `error` says why on
    // Unavailable.
    Result Acquire(const std::string& folder, const std::string& name, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
