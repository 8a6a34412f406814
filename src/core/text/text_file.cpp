#include "text/text_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "text/error.h"
#include "text/file_path.h"
#include "text/text.h"

namespace kobalog {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCr = '\r';
constexpr char kLf = '\n';

Error cannotOpen(const std::string& path) {
    return Error(ErrorMessage::CannotOpenFile, {path}, MessageEncoding::Utf8);
}

Error cannotCreate(const std::string& path) {
    return Error(ErrorMessage::CannotCreateFile, {path}, MessageEncoding::Utf8);
}

Error streamWriteError() {
    return Error(ErrorMessage::StreamWriteError, {});
}

// A full disk is said as such: the operator can free room and save again.
Error diskFull(const std::string& path, bool fileKept) {
    return Error(fileKept ? ErrorMessage::DiskFullFileKept : ErrorMessage::DiskFull, {path},
                 MessageEncoding::Utf8);
}

std::string folderPrefix(const std::string& path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The few calls the file layer makes of the system, on each system it is built for. Both keep
// one promise: the new bytes reach the disk under a temporary name, and only then take the
// target's name in one step, so a failure at any point leaves the old file whole.
#ifdef _WIN32

// The core's paths are UTF-8 on Windows; the system takes UTF-16, which holds any name.
std::wstring widePath(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                          size);
    return wide;
}

using NativeHandle = HANDLE;
const NativeHandle kNoHandle = INVALID_HANDLE_VALUE;

bool closeHandle(NativeHandle handle) {
    return ::CloseHandle(handle) != 0;
}

bool removeFile(const std::string& path) {
    return ::DeleteFileW(widePath(path).c_str()) != 0;
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(::GetCurrentProcessId());
}

// Opens a plain file for reading; anything else (a folder, a device, a pipe) is refused. Others
// may go on reading, writing or renaming it meanwhile, as on Linux.
NativeHandle openPlainFile(const std::string& path) {
    HANDLE handle = ::CreateFileW(widePath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

std::optional<std::uint64_t> fileSize(NativeHandle handle) {
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(handle, &size) == 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

// The bytes read, 0 at the end, -1 on a failure.
long long readSome(NativeHandle handle, char* into, std::size_t room) {
    DWORD count = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(room, 1U << 30));
    if (::ReadFile(handle, into, asked, &count, nullptr) == 0) {
        return -1;
    }
    return count;
}

long long writeSome(NativeHandle handle, const char* from, std::size_t size) {
    DWORD count = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
    if (::WriteFile(handle, from, asked, &count, nullptr) == 0) {
        return -1;
    }
    return count;
}

NativeHandle createNewFile(const std::string& path, bool& nameTaken) {
    HANDLE handle = ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = ::GetLastError();
    nameTaken = handle == INVALID_HANDLE_VALUE &&
                (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS);
    return handle;
}

bool flushToDisk(NativeHandle handle) {
    return ::FlushFileBuffers(handle) != 0;
}

// Whether the call that just failed found no room on the disk.
bool diskIsFull() {
    const DWORD error = ::GetLastError();
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

// Windows has symbolic links too, but a log is never one there; the target is the path itself.
std::string resolvedTarget(const std::string& path) {
    return path;
}

// What writing over the target needs to know of it.
struct TargetStatus {
    bool exists = false;
    bool writable = true;
};

TargetStatus targetStatus(const std::string& target) {
    const DWORD attributes = ::GetFileAttributesW(widePath(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    return {true, (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0};
}

// The new file takes the folder's permissions, as a file saved by any Windows program does.
bool takePermissions(NativeHandle, const TargetStatus&) {
    return true;
}

// One rename that replaces the target, written through to the disk before it returns.
// ReplaceFileW is not used: when it fails at its last step, the target is gone.
bool moveOver(const std::string& from, const std::string& to) {
    return ::MoveFileExW(widePath(from).c_str(), widePath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// MOVEFILE_WRITE_THROUGH has already put the folder's new entry on the disk.
void syncFolder(const std::string&) {}

#else

using NativeHandle = int;
constexpr NativeHandle kNoHandle = -1;

bool closeHandle(NativeHandle fd) {
    return ::close(fd) == 0;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(::getpid());
}

// Opens a plain file for reading; a non-blocking open so that a named pipe cannot hang the
// program, and anything but a plain file is refused.
NativeHandle openPlainFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::uint64_t> fileSize(NativeHandle fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

long long readSome(NativeHandle fd, char* into, std::size_t room) {
    for (;;) {
        const ssize_t count = ::read(fd, into, room);
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

long long writeSome(NativeHandle fd, const char* from, std::size_t size) {
    for (;;) {
        const ssize_t count = ::write(fd, from, size);
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

NativeHandle createNewFile(const std::string& path, bool& nameTaken) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    nameTaken = fd < 0 && errno == EEXIST;
    return fd;
}

bool flushToDisk(NativeHandle fd) {
    return ::fsync(fd) == 0;
}

// Whether the call that just failed found no room on the disk.
bool diskIsFull() {
    return errno == ENOSPC || errno == EDQUOT;
}

// Writes to the file a symbolic link names rather than replacing the link with a plain file.
std::string resolvedTarget(const std::string& path) {
    struct stat linkStatus {};
    if (::lstat(path.c_str(), &linkStatus) != 0 || !S_ISLNK(linkStatus.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return path;
    }
    return resolved;
}

// What writing over the target needs to know of it.
struct TargetStatus {
    bool exists = false;
    bool writable = true;
    mode_t mode = 0;
};

TargetStatus targetStatus(const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        return {};
    }
    return {true, !S_ISDIR(status.st_mode) && ::access(target.c_str(), W_OK) == 0, status.st_mode};
}

// The new file keeps the permissions of the one it replaces.
bool takePermissions(NativeHandle fd, const TargetStatus& target) {
    return !target.exists || ::fchmod(fd, target.mode & 07777) == 0;
}

bool moveOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename itself has already succeeded
        ::close(fd);
    }
}

#endif

// Closes a file once, whatever way the function that owns it is left.
class FileHandle {
public:
    explicit FileHandle(NativeHandle handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != kNoHandle) {
            closeHandle(handle_);
        }
    }
    NativeHandle get() const { return handle_; }
    // Closes now and reports whether the close succeeded (a delayed write error shows here).
    bool close() {
        NativeHandle handle = handle_;
        handle_ = kNoHandle;
        return closeHandle(handle);
    }

private:
    NativeHandle handle_;
};

// Removes the temporary file unless the write got as far as renaming it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            removeFile(path_);
        }
    }
    const std::string& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::string path_;
};

// Creates a new, empty file beside the target under a name no other file has.
NativeHandle createTemporaryFile(const std::string& folder, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tempPath = folder + ".kobalog-" + std::to_string(processId()) + "-" +
                   std::to_string(counter.fetch_add(1)) + ".tmp";
        bool nameTaken = false;
        NativeHandle handle = createNewFile(tempPath, nameTaken);
        if (handle != kNoHandle || !nameTaken) {
            return handle;
        }
    }
    return kNoHandle;
}

enum class WriteFailure { None, DiskFull, Other };

// Writes all bytes, going on after partial writes, and says why the device refused more.
// `failureAfterBytes` is the writer's limit, as a full disk has one.
WriteFailure writeAll(NativeHandle handle, std::string_view bytes,
                      std::optional<std::size_t> failureAfterBytes) {
    std::size_t allowed = bytes.size();
    if (failureAfterBytes && *failureAfterBytes < allowed) {
        allowed = *failureAfterBytes;
    }
    std::size_t written = 0;
    while (written < allowed) {
        const long long result = writeSome(handle, bytes.data() + written, allowed - written);
        if (result < 0) {
            return diskIsFull() ? WriteFailure::DiskFull : WriteFailure::Other;
        }
        written += static_cast<std::size_t>(result);
    }
    return allowed == bytes.size() ? WriteFailure::None : WriteFailure::DiskFull;
}

// The LF bytes of a text, eight bytes at a time; std::count widens every byte to a 64-bit lane.
std::size_t countLineFeeds(std::string_view bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(kLf));
        // The high bit of each byte that is zero in x, exactly: no carry crosses a byte.
        const std::uint64_t zeros = ~(((x & kLows) + kLows) | x | kLows);
        count += static_cast<std::size_t>(std::popcount(zeros));
    }
    return count + static_cast<std::size_t>(std::count(bytes.begin() + at, bytes.end(), kLf));
}

// Splits the bytes into views of their lines; a line holding a NUL byte is listed as unreadable.
void splitInto(std::string_view bytes, std::vector<std::string_view>& lines,
               std::vector<UnreadableLine>& unreadable) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    // An empty file's bytes may have no address at all, which memchr must not be given.
    if (bytes.empty()) {
        return;
    }
    // Most files hold no NUL: one search of the whole text spares a search of every line.
    const bool hasNul = std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
    lines.reserve(countLineFeeds(bytes) + 1);
    std::size_t number = 0;
    const auto add = [&](const char* from, const char* to) {
        ++number;
        const auto size = static_cast<std::size_t>(to - from);
        if (hasNul) {
            if (const auto* nul = static_cast<const char*>(std::memchr(from, '\0', size))) {
                unreadable.push_back({number, static_cast<std::size_t>(nul - from) + 1});
                return;
            }
        }
        lines.emplace_back(from, size);
    };
    // Line ends are found with memchr, many bytes at a time: a LF, then a CR before it.
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    while (from < end) {
        const auto* lf = static_cast<const char*>(std::memchr(from, kLf, std::size_t(end - from)));
        const char* lineEnd = lf != nullptr ? lf : end;
        if (const auto* cr =
                static_cast<const char*>(std::memchr(from, kCr, std::size_t(lineEnd - from)))) {
            add(from, cr);
            // CR LF is one line end; a CR alone is one of its own.
            from = cr + 1 == lf ? lf + 1 : cr + 1;
            continue;
        }
        add(from, lineEnd);
        from = lineEnd + 1;
    }
}

template <typename Lines>
std::string joinedLines(const Lines& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// Reads a file whole, or its first `limit` bytes, into a string or a vector of char.
template <typename Bytes>
Bytes readWhole(const std::string& path,
                std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    FileHandle file(openPlainFile(path));
    if (file.get() == kNoHandle) {
        throw cannotOpen(path);
    }
    const std::optional<std::uint64_t> size = fileSize(file.get());
    if (!size) {
        throw cannotOpen(path);
    }
    // The size is only a hint: the file may change while it is read. The bytes are read
    // straight into the text, which grows when the file turns out longer.
    constexpr std::uint64_t kLargestReservation = std::uint64_t{1} << 28;
    Bytes bytes;
    bytes.resize(std::min(static_cast<std::size_t>(std::min(*size, kLargestReservation)) + 1,
                          limit));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled >= limit) {
                break;
            }
            bytes.resize(std::min(bytes.size() * 2, limit));
        }
        const long long count = readSome(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            throw cannotOpen(path);
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

TextLines::TextLines(std::vector<char> bytes) : bytes_(std::move(bytes)) {
    splitInto({bytes_.data(), bytes_.size()}, lines_, unreadable_);
}

TextLines::TextLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size();
    }
    bytes_.reserve(size);
    for (const std::string& line : lines) {
        bytes_.insert(bytes_.end(), line.begin(), line.end());
    }
    lines_.reserve(lines.size());
    const char* at = bytes_.data();
    for (const std::string& line : lines) {
        lines_.emplace_back(at, line.size());
        at += line.size();
    }
}

std::vector<std::string> TextLines::copies() const {
    return {lines_.begin(), lines_.end()};
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::vector<UnreadableLine> unreadable;
    splitInto(bytes, lines, unreadable);
    return {lines.begin(), lines.end()};
}

std::string joinLines(const std::vector<std::string>& lines) {
    return joinedLines(lines);
}

std::size_t TextLines::fileLineNumber(std::size_t index) const {
    std::size_t number = index + 1;
    for (const UnreadableLine& left : unreadable_) {  // in file order
        if (left.number > number) {
            break;
        }
        ++number;
    }
    return number;
}

std::string TextLines::joined() const {
    return joinedLines(lines_);
}

TextLines readTextLines(const std::string& path) {
    return TextLines(readWhole<std::vector<char>>(path));
}

std::string readFileBytes(const std::string& path) {
    return readWhole<std::string>(path);
}

std::string readFileStart(const std::string& path, std::size_t count) {
    return readWhole<std::string>(path, count);
}

std::vector<std::string> readTextFile(const std::string& path) {
    return readTextLines(path).copies();
}

void TextFileWriter::write(const std::string& path, const std::vector<std::string>& lines) const {
    writeBytes(path, joinLines(lines));
}

void TextFileWriter::write(const std::string& path, const TextLines& text) const {
    writeBytes(path, text.joined());
}

void TextFileWriter::writeBytes(const std::string& path, std::string_view bytes) const {
    const std::string target = resolvedTarget(path);
    const TargetStatus status = targetStatus(target);
    if (!status.writable) {
        throw cannotCreate(path);
    }

    const std::string folder = folderPrefix(target);
    std::string tempPath;
    const NativeHandle handle = createTemporaryFile(folder, tempPath);
    if (handle == kNoHandle) {
        throw cannotCreate(path);
    }
    // Declared in this order, the file is closed before it is removed, which Windows requires.
    TemporaryFile temporary(tempPath);
    FileHandle file(handle);
    if (!takePermissions(file.get(), status)) {
        throw cannotCreate(path);
    }

    WriteFailure failure = writeAll(file.get(), bytes, failureAfterBytes_);
    // A disk short of room may refuse the bytes only when they are synced or closed.
    if (failure == WriteFailure::None && (!flushToDisk(file.get()) || !file.close())) {
        failure = diskIsFull() ? WriteFailure::DiskFull : WriteFailure::Other;
    }
    if (failure == WriteFailure::DiskFull) {
        throw diskFull(path, status.exists);
    }
    if (failure == WriteFailure::Other) {
        throw streamWriteError();
    }
    if (!moveOver(temporary.path(), target)) {
        throw cannotCreate(path);
    }
    temporary.release();
    syncFolder(folder);
}

std::filesystem::path filePath(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::path(widePath(path));
#else
    return std::filesystem::path(path);
#endif
}

std::string pathText(const std::filesystem::path& path) {
#ifdef _WIN32
    // With the forward slashes Qt and the rest of the program write.
    const std::u8string text = path.generic_u8string();
    return {text.begin(), text.end()};
#else
    return path.string();
#endif
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    TextFileWriter().write(path, lines);
}

namespace {

// Appends the line in code page 1252 when it is UTF-8 whose characters the code page can all
// hold; false otherwise, leaving part of it appended.
template <typename Text>
bool appendCp1252OfUtf8(std::string_view line, Text& text) {
    if (line.starts_with(kUtf8ByteOrderMark)) {
        line.remove_prefix(kUtf8ByteOrderMark.size());
    }
    for (std::size_t pos = 0; pos < line.size();) {
        const auto lead = static_cast<unsigned char>(line[pos]);
        // Code page 1252 holds no character beyond U+2122, so four-byte sequences never fit.
        std::size_t length = 1;
        char32_t character = lead;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            character = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            character = lead & 0x0FU;
        } else if (lead >= 0x80) {
            return false;
        }
        if (line.size() - pos < length) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(line[pos + i]);
            if ((next & 0xC0U) != 0x80U) {
                return false;
            }
            character = (character << 6) | (next & 0x3FU);
        }
        // Overlong forms and surrogates are no UTF-8.
        if (length == 3 && (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF))) {
            return false;
        }
        const int code = cp1252OfUnicode(character);
        if (code < 0) {
            return false;
        }
        text.push_back(static_cast<char>(code));
        pos += length;
    }
    return true;
}

}  // namespace

namespace {

bool isAscii(std::string_view line) {
    // All bytes OR-ed first, a loop the compiler runs many bytes at a time.
    unsigned char bits = 0;
    for (char c : line) {
        bits |= static_cast<unsigned char>(c);
    }
    return bits < 0x80;
}

}  // namespace

std::vector<std::string> fromUtf8IfUtf8(std::vector<std::string> lines) {
    if (std::all_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return isAscii(line); })) {
        return lines;
    }
    std::vector<std::string> decoded;
    decoded.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string text;
        text.reserve(line.size());
        if (!appendCp1252OfUtf8(line, text)) {
            return lines;  // code page 1252 bytes, as the program writes them
        }
        decoded.push_back(std::move(text));
    }
    return decoded;
}

TextLines fromUtf8IfUtf8(TextLines text) {
    const auto lines = text.lines();
    if (std::all_of(lines.begin(), lines.end(), isAscii)) {
        return text;
    }
    // Decoded, a line is never longer than it was.
    std::size_t size = 0;
    for (std::string_view line : lines) {
        size += line.size();
    }
    std::vector<char> bytes;
    bytes.reserve(size);
    std::vector<std::size_t> ends;
    ends.reserve(lines.size());
    for (std::string_view line : lines) {
        if (!appendCp1252OfUtf8(line, bytes)) {
            return text;  // code page 1252 bytes, as the program writes them
        }
        ends.push_back(bytes.size());
    }
    TextLines decoded;
    decoded.bytes_ = std::move(bytes);
    decoded.lines_.reserve(ends.size());
    std::size_t begin = 0;
    for (std::size_t end : ends) {
        decoded.lines_.emplace_back(decoded.bytes_.data() + begin, end - begin);
        begin = end;
    }
    decoded.unreadable_ = std::move(text.unreadable_);
    return decoded;
}

}  // namespace kobalog
