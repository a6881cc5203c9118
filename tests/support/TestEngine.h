#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"

namespace test {

// A temporary folder removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return _path; }
    // Writes a file below the folder, creating its parent folders.
    std::filesystem::path Write(std::string_view relative, std::string_view contents) const;

private:
    std::filesystem::path _path;
};

// An engine for one test: in-memory settings, fixed seed, assets from the given folder
// (a fresh temporary one by default).
class TestEngine {
public:
    explicit TestEngine(std::filesystem::path assetRoot = {});
    ~TestEngine();

    engine::Engine &engine() { return *_engine; }
    engine::Scene &scene() { return _engine->scene(); }
    const TempDir &assetDir() const { return _assets; }
    // One frame at the fixed step (1/60 s), or n of them.
    void Frame(int n = 1) { _engine->RunFrames(n); }

private:
    TempDir _assets;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace test
