#include "platform/OutputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Deep enough for any sane chain of links; a loop ends here.
constexpr int MaxLinkDepth = 40;
constexpr int TemporaryNameAttempts = 100;

std::string reasonOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// The file that a chain of symbolic links ends at, which need not exist yet; nothing for a
// chain that does not end. A link that cannot be read is left for the write to report.
std::optional<fs::path> followLinks(fs::path path) {
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// Writes everything or returns the error number.
std::optional<int> writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += std::size_t(written);
    }
    return std::nullopt;
}

// Writes and closes; a delayed write error shows at the close.
std::optional<int> writeAndClose(int fd, const std::string& bytes) {
    std::optional<int> error = writeAll(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

std::optional<std::string> writeInPlace(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return reasonOf(errno);
    if (const std::optional<int> error = writeAndClose(fd, bytes))
        return reasonOf(*error);
    return std::nullopt;
}

struct OpenFile {
    int fd;
    fs::path path;
};

// A new file beside the target, hidden and named after it, made with the usual permissions of
// a new file (the umask applies); nothing, with errno set, when none can be made.
std::optional<OpenFile> createBeside(const fs::path& target) {
    std::random_device random;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const fs::path path =
            folder / ("." + target.filename().string() + "." + std::to_string(random()) + ".part");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return OpenFile{fd, path};
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> replaceWhole(const fs::path& target, const struct stat* earlier,
                                        const std::string& bytes) {
    const std::optional<OpenFile> temporary = createBeside(target);
    if (!temporary)
        return reasonOf(errno);
    std::optional<int> error;
    if (earlier != nullptr && ::fchmod(temporary->fd, earlier->st_mode & 07777) != 0)
        error = errno;
    if (const std::optional<int> writing = writeAndClose(temporary->fd, bytes); writing && !error)
        error = writing;
    if (!error && ::rename(temporary->path.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary->path.c_str());
        return reasonOf(*error);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> writeWholeFile(const std::string& path, const std::string& bytes) {
    const std::optional<fs::path> target = followLinks(path);
    if (!target)
        return reasonOf(ELOOP);
    struct stat existing {};
    if (::stat(target->c_str(), &existing) != 0)
        return replaceWhole(*target, nullptr, bytes);
    // Renamed over, a device would be replaced by a plain file and a pipe's reader would see
    // nothing; they take the bytes as they come. A folder is refused by the write itself.
    if (!S_ISREG(existing.st_mode))
        return writeInPlace(*target, bytes);
    return replaceWhole(*target, &existing, bytes);
}
