/*
 * Gives a test a scratch folder and an engine whose random results can be repeated. The folder
 * member is built before the engine and destroyed after it, so the folder exists for the engine's
 * whole life.
 */
#include "support/TestEngine.h"

#include <fstream>
#include <random>
#include <system_error>

namespace test {

TempDir::TempDir() {
    std::random_device rd;
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = base / ("quillon-test-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false when the name is already taken as well as on an error, so
        // a folder of another run is not shared: the loop draws a new number.
        if (std::filesystem::create_directory(candidate, ec)) {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view contents) const {
    std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
    return file;
}

TestEngine::TestEngine(std::filesystem::path assetRoot) {
    engine::EngineOptions options;
    options.assetRoot = assetRoot.empty() ? _assets.path() : assetRoot;
    options.inMemorySettings = true;
    options.seed = 12345;
    _engine = std::make_unique<engine::Engine>(options);
}

TestEngine::~TestEngine() = default;

} // namespace test
