#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kTempInfix = ".tmp.";
TAtomicWritePause g_pause = nullptr;

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The replaced file keeps its permissions; a new one gets those of any new file, not the
// owner-only mode of a temporary file (an exported style file is meant to be shared).
mode_t ModeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::string ResolveLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) { // the kernel's own limit on a chain of links
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) break;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) break;
        current = (target.is_absolute() ? target : current.parent_path() / target).lexically_normal();
    }
    return current.string();
}

void SetAtomicWritePauseForTesting(TAtomicWritePause pause) {
    g_pause = pause;
}

bool WriteFileAtomically(const std::string& linkOrPath, const std::string& bytes, std::string* error) {
    // Renaming over a link would replace the link; the file it points to is meant.
    const std::string path = ResolveLinks(linkOrPath);
    const std::string folder = FolderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    std::string temp = path + kTempInfix + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && g_pause) g_pause(temp);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        // A full disk can make write() return 0 without setting errno.
        if (error) *error = std::strerror(failure ? failure : ENOSPC);
        return false;
    }
    // The data is safe; a folder that cannot be synced only weakens durability.
    SyncFolder(folder);
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string prefix = std::filesystem::path(path).filename().string() + kTempInfix;
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec)) {
        if (entry.path().filename().string().starts_with(prefix)) stale.push_back(entry.path());
    }
    for (const auto& file : stale)
        std::filesystem::remove(file, ec);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    missing = fd < 0 && errno == ENOENT;
    if (fd < 0) return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

TFileLock::TFileLock(const std::string& lockPath) {
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(lockPath), ec);
    m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) return;
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

TFileLock::~TFileLock() {
    if (m_fd >= 0) ::close(m_fd); // closing releases the flock
}
