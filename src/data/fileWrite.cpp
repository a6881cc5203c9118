/*
 * Puts text on disk through a sibling file that is renamed over the target. WriteAll pushes the
 * bytes out; WriteFileReplacing handles folders, flush, close and rename, and on failure tries to
 * delete the temporary file.
 */
#include "data/fileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take fewer bytes than offered: if 4 of 10 are taken, the loop offers the other
        // 6.
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            // A signal interrupted the call before any byte was taken, so the same text is tried
            // again.
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteFileReplacing(const fs::path &file, std::string_view text) {
    auto fail = [&](const std::string &why) {
        engine::Log::Error("Could not write " + file.string() + ": " + why);
        return false;
    };
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return fail(ec.message());
    }
    static std::atomic<unsigned> counter{0};
    fs::path temp = file;
    // The process id separates processes and the counter separates calls within one, giving names
    // such as ".tmp-812-0"; O_EXCL refuses a name that already exists.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(std::strerror(errno));
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved at once, because close and remove may overwrite errno before the message is built.
    int savedErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        fs::remove(temp, ec);
        return fail(std::strerror(savedErrno));
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // A second code keeps the rename error in ec for the message.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
    return true;
}
