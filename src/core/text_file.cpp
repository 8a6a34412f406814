/*
 * Reads a text file whole into lines, and writes lines so that a failed write leaves the old file
 * as it was. Reading takes plain files and passes their bytes to splitLines. Writing goes through
 * a fixed sequence: find the real target, fill a new file beside it, give it the target's
 * permission bits, sync, close, and rename it over the target. Two small owner types close the
 * descriptor and remove the unfinished file on every way out, so an Error can be thrown at any of
 * these steps without cleanup code.
 */
#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "error.h"

namespace kobalog {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Empty means no limit. The limit is counted afresh in every writeAll call, and it is a plain
// global without a lock, so set it before other threads write.
std::optional<std::size_t> writeFailureAfterBytes;

Error cannotOpen(const std::string& path) {
    return Error("Cannot open file " + path, MessageEncoding::Utf8);
}

Error cannotCreate(const std::string& path) {
    return Error("Cannot create file " + path, MessageEncoding::Utf8);
}

Error streamWriteError() {
    return Error("Stream write error");
}

// Closes a descriptor once, whatever way the function that owns it is left.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (a delayed write error shows here).
    bool close() {
        // The member is cleared before the close, even one that fails: the destructor would
        // otherwise close the same number again, which may by then belong to another file.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file unless the write got as far as renaming it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    const std::string& path() const { return path_; }
    // An empty path means that nothing is left to remove. Call this after the rename has
    // succeeded; earlier, a failing rename would leave the temporary file behind.
    void release() { path_.clear(); }

private:
    std::string path_;
};

// Keeps the slash so that a name can be appended directly: "logs/a.log" gives "logs/", and "a.log"
// gives an empty prefix, the current folder.
std::string folderPrefix(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Writes to the file a symbolic link names rather than replacing the link with a plain file.
std::string resolvedTarget(const std::string& path) {
    struct stat linkStatus {};
    // lstat looks at the link itself, where stat would follow it. A path that does not exist yet
    // comes back unchanged, so new files can be created.
    if (::lstat(path.c_str(), &linkStatus) != 0 || !S_ISLNK(linkStatus.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return path;
    }
    return resolved;
}

// Creates a new, empty file beside the target under a name no other file has.
int createTemporaryFile(const std::string& folder, std::string& tempPath) {
    // The process id keeps two running programs apart, the atomic counter two writes within one
    // program.
    static std::atomic<unsigned> counter{0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tempPath = folder + ".kobalog-" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter.fetch_add(1)) + ".tmp";
        // O_EXCL makes the open fail when the name is taken, so an existing file is never
        // overwritten. The umask cuts 0666 down to the usual rights of a new file.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another attempt; a missing folder or a lack of rights would
        // fail the same way again.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes all bytes, going on after partial writes; false when the device refuses more.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t allowed = bytes.size();
    // With a limit of 10 and 25 bytes to write, 10 bytes really reach the file, then ENOSPC is set
    // and the result is false. A limit of 25 or more changes nothing.
    if (writeFailureAfterBytes && *writeFailureAfterBytes < allowed) {
        allowed = *writeFailureAfterBytes;
    }
    std::size_t written = 0;
    while (written < allowed) {
        ssize_t result = ::write(fd, bytes.data() + written, allowed - written);
        if (result < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    if (allowed < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// The rename changes the folder, not the file, so the folder needs its own sync for the new name
// to outlast a power cut.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename itself has already succeeded
        ::close(fd);
    }
}

}  // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    // The text is cut at the NUL before the lines are split, so "a\0b" gives the single line "a".
    if (std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        bytes = bytes.substr(0, nul);
    }
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    // For "a\r\nb\n\nc" the loop adds "a", "b" and an empty line; "c" has no line end and is added
    // after the loop.
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        char c = bytes[pos];
        if (c != kCr && c != kLf) {
            continue;
        }
        lines.emplace_back(bytes.substr(lineStart, pos - lineStart));
        // CR LF is one line end: without this step the LF would end a second, empty line.
        if (c == kCr && pos + 1 < bytes.size() && bytes[pos + 1] == kLf) {
            ++pos;
        }
        lineStart = pos + 1;
    }
    if (lineStart < bytes.size()) {
        lines.emplace_back(bytes.substr(lineStart));
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::string> readTextFile(const std::string& path) {
    // Non-blocking open so that a named pipe cannot hang the program; only plain files are read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw cannotOpen(path);
    }
    FileDescriptor file(fd);
    struct stat status {};
    // The check uses the open descriptor, not the path, so the file checked is the file read even
    // if the name is given to another one meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw cannotOpen(path);
    }
    std::string bytes;
    // The size is only a hint: the file may change while it is read.
    constexpr off_t kLargestReservation = off_t{1} << 28;
    // At most 2^28 bytes (256 MiB) are reserved up front; a larger file still comes in whole, as
    // append grows the string.
    bytes.reserve(static_cast<std::size_t>(std::min(status.st_size, kLargestReservation)));
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw cannotOpen(path);
        }
        if (count == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return splitLines(bytes);
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    const std::string target = resolvedTarget(path);
    struct stat targetStatus {};
    const bool targetExists = ::stat(target.c_str(), &targetStatus) == 0;
    // A rename needs write permission on the folder alone, so without the access check a
    // write-protected file would be replaced.
    if (targetExists && (S_ISDIR(targetStatus.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        throw cannotCreate(path);
    }

    // The temporary file must share the target's folder, as rename cannot move a file between file
    // systems.
    const std::string folder = folderPrefix(target);
    std::string tempPath;
    int fd = createTemporaryFile(folder, tempPath);
    if (fd < 0) {
        throw cannotCreate(path);
    }
    FileDescriptor file(fd);
    TemporaryFile temporary(tempPath);
    // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits,
    // so the replacement has the rights of the old file.
    if (targetExists && ::fchmod(fd, targetStatus.st_mode & 07777) != 0) {
        throw cannotCreate(path);
    }

    // The order matters: the bytes must be on the disk before the rename, or a crash could leave
    // the target's name on an incomplete file. The first step that fails skips the rest.
    if (!writeAll(fd, joinLines(lines)) || ::fsync(fd) != 0 || !file.close()) {
        throw streamWriteError();
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        throw cannotCreate(path);
    }
    temporary.release();
    syncFolder(folder);
}

void setWriteFailureAfterBytes(std::optional<std::size_t> bytes) {
    writeFailureAfterBytes = bytes;
}

}  // namespace kobalog
