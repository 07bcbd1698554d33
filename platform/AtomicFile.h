#pragma once

#include <string>

// Replaces the file at `path` with `bytes` whole or not at all: a temporary file
// `<path>.tmp.XXXXXX` in the same folder is written, checked, fsynced and renamed
// over the old one, and the folder is fsynced so the rename survives a power
// loss. Missing folders are created. A symbolic link at `path` stays a link: the file it
// points to is the one replaced (as far as links lead, even where it does not exist yet).
// On failure the old file is untouched, the
// temporary file is removed and `error` (when given) says why.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// The file a path finally names once its symbolic links are followed (relative links are
// taken from the link's folder); the path itself when it is no link or cannot be read.
std::string ResolveLinks(const std::string& path);

// Removes temporary files that a writer of `path` killed mid-write left behind.
// Call only while holding the lock that serialises writers of `path`.
void RemoveStaleTemporaries(const std::string& path);

// The whole file in `bytes`. False when it cannot be read; `missing` tells
// whether it simply does not exist.
bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing);

// For tests only: called between writing the temporary file and renaming it, so a test
// can stop or kill a writer at exactly that point. Null (nothing) in the program.
using TAtomicWritePause = void (*)(const std::string& temporaryPath);
void SetAtomicWritePauseForTesting(TAtomicWritePause pause);

// An exclusive flock on a lock file, held for the object's life.
class TFileLock {
public:
    explicit TFileLock(const std::string& lockPath);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;
    bool Locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
