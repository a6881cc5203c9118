/*
 * Turns named SVG icons into coverage masks by piping them through an external rasteriser. Get
 * looks in the cache, checks the name with Has, reads the file and passes the text to
 * RasteriseSvg, which runs the program through RunFilter and decodes the PNG that comes back. Of
 * that picture only the alpha is kept. A failure comes back as nullptr or nullopt, with the reason
 * in _error.
 */
#include "IconSet.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/assets/AssetStore.h"

extern char **environ;

namespace game_art {

namespace {

// Runs program with args, writes input to its standard input and returns its standard output;
// nullopt when it cannot start or exits non-zero.
std::optional<std::string> RunFilter(const std::string &program, const std::vector<std::string> &args,
                                     const std::string &input) {
    // In each pair, index 0 is the read end and index 1 the write end: in feeds the child, out
    // brings its output back.
    int in[2], out[2];
    if (pipe(in) != 0)
        return std::nullopt;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return std::nullopt;
    }
    // The actions run in the child in the order added, so the pipe ends are duplicated onto 0 and
    // 1 before the originals are closed. A child still holding in[1] would never see its input
    // end.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    // argv points into the strings of all, so all must be complete before any pointer is taken.
    std::vector<char *> argv;
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; with out[1] still open here, the read below would never
    // report the end of the output.
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        return std::nullopt;
    }
    // Feed and drain together, so neither pipe can fill up and stall the other side.
    std::string output;
    size_t written = 0;
    bool inputOpen = true;
    char buffer[65536];
    while (true) {
        // poll ignores a negative descriptor, so -1 takes the input side out once it is closed.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {inputOpen ? in[1] : -1, POLLOUT, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (inputOpen && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // Empty input gives n = 0 and closes the pipe on the first pass, which tells the child
            // there is no more.
            ssize_t n = written < input.size() ? write(in[1], input.data() + written, input.size() - written) : 0;
            if (n > 0)
                written += static_cast<size_t>(n);
            if (n <= 0 || written >= input.size()) {
                close(in[1]);
                inputOpen = false;
            }
        }
        // A hang-up can still leave bytes in the pipe, so reading goes on until read returns 0.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            output.append(buffer, static_cast<size_t>(n));
        }
    }
    if (inputOpen)
        close(in[1]);
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output of a child that failed or was killed by a signal is discarded, even if some arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

} // namespace

std::string &IconSet::Program() {
    static std::string program = "rsvg-convert";
    return program;
}

IconSet::IconSet(std::filesystem::path folder) : _folder(std::move(folder)) {}

// The name must be a single path component; the error_code overload turns a file system error into
// false instead of an exception.
bool IconSet::Has(const std::string &name) const {
    std::error_code ec;
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
           std::filesystem::is_regular_file(_folder / (name + ".svg"), ec);
}

std::optional<Canvas> IconSet::RasteriseSvg(const std::string &svg, int width, int height) {
    std::optional<std::string> png =
        RunFilter(Program(), {"-w", std::to_string(width), "-h", std::to_string(height), "-f", "png"}, svg);
    if (!png || png->empty()) {
        _error = "rsvg-convert failed";
        return std::nullopt;
    }
    std::optional<engine::PixelBuffer> pixels = engine::PixelBuffer::DecodePng(*png);
    if (!pixels || pixels->width() != width || pixels->height() != height) {
        _error = "rsvg-convert gave no picture of " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
    }
    return Canvas::FromPixels(*pixels);
}

// Map nodes do not move on later inserts, so the returned pointer lasts as long as this IconSet.
// Failures are not cached and are tried again.
const Mask *IconSet::Get(const std::string &name, int size) {
    auto key = std::make_pair(name, size);
    if (auto it = _cache.find(key); it != _cache.end())
        return &it->second;
    if (!Has(name)) {
        _error = "icon \"" + name + "\" is not in " + _folder.string();
        return nullptr;
    }
    std::optional<std::string> svg = engine::AssetStore::ReadFile(_folder / (name + ".svg"));
    std::optional<Canvas> picture = svg ? RasteriseSvg(*svg, size, size) : std::nullopt;
    if (!picture) {
        _error = "icon \"" + name + "\" (" + (_folder / (name + ".svg")).string() + ") does not rasterise";
        return nullptr;
    }
    Mask mask(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            mask.Ref(x, y) = picture->Get(x, y).a;
    return &_cache.emplace(key, std::move(mask)).first->second;
}

} // namespace game_art
