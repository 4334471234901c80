/*
 * Writes a command's output bytes to a path. Devices and FIFOs are opened and written in place. A
 * regular or missing file is replaced by writing a temporary file in the same folder and renaming
 * it over the target. writeAll loops over partial writes, and failed builds the one message both
 * paths report.
 */
#include "OutputFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace egd::cli {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool failed(const std::string& path, int code, std::string& error) {
    error = "cannot write " + path + ": " + std::strerror(code);
    return false;
}

// A device or FIFO: written as it is, as a shell's redirection would.
bool writeInPlace(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(path, errno, error);
    const bool ok = writeAll(fd, bytes);
    // errno is saved before close can change it. A close error is reported only when the write
    // itself succeeded.
    const int code = errno;
    if (::close(fd) != 0 && ok)
        return failed(path, errno, error);
    return ok || failed(path, code, error);
}

} // namespace

bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
    if (bytes.size() > kMaxOutputBytes) {
        error = "cannot write " + path + ": it would be larger than " +
                std::to_string(kMaxOutputBytes >> 20) + " MiB";
        return false;
    }
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        return failed(path, EISDIR, error);
    if (exists && !S_ISREG(target.st_mode))
        return writeInPlace(path, bytes, error);

    // Through a link to a file, the file it names is replaced, not the link.
    std::string real = path;
    if (exists) {
        char resolved[PATH_MAX];
        // If realpath fails, the given path is kept as the name to replace.
        if (::realpath(path.c_str(), resolved))
            real = resolved;
    }
    const std::size_t slash = real.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : real.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? real : real.substr(slash + 1);
    // The temporary sits beside the target so rename stays within one file system: 'out/a.png'
    // becomes 'out/.a.png.' followed by six generated characters.
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(path, errno, error);
    // The mode a plain creation would give, or the replaced file's.
    mode_t mode = 0;
    if (exists) {
        mode = target.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so the old mask is put back at once; a mask of 022
        // gives mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // mkostemp creates the file as 0600, hence the fchmod before any bytes go in.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
    int code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(temporary.c_str(), real.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    // On any failure the temporary is removed and the target is left as it was.
    if (!ok) {
        ::unlink(temporary.c_str());
        return failed(path, code, error);
    }
    return true;
}

} // namespace egd::cli
