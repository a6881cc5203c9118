// Checks the game's content: loads every asset the way the game does and prints each broken
// reference as "file:line: message", after the "warning: " lines of what is legal but likely unmeant.
// Exits 1 when it found a problem (warnings alone do not fail), 2 on a usage error.
#include <cstdio>
#include <filesystem>

#include "app/GameApplication.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "validation/ContentValidator.h"

int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"assets", "DIR", "asset folder to check (default: the source tree's assets/)"},
        {"verbose", "", "also show the log lines of the loaders"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "validate_content: %s\n\n%s", cli.error().c_str(), cli.Usage("validate_content").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("validate_content").c_str());
        return 0;
    }
    engine::EngineOptions options;
    options.headless = true;
    options.inMemorySettings = true;
    if (auto dir = cli.Value("assets"))
        options.assetRoot = *dir;
    if (!std::filesystem::is_directory(options.assetRoot)) {
        std::fprintf(stderr, "validate_content: %s is not a folder\n", options.assetRoot.string().c_str());
        return 2;
    }
    if (!cli.Has("verbose"))
        engine::Log::SetStderrEnabled(false);

    engine::Engine engine(options);
    GameApplication::RegisterComponents(engine);
    ContentValidator validator(engine);
    std::vector<ContentProblem> problems = validator.Run();
    for (const ContentProblem &p : validator.Warnings())
        std::printf("warning: %s\n", p.ToString().c_str());
    for (const ContentProblem &p : problems)
        std::printf("%s\n", p.ToString().c_str());
    if (!problems.empty()) {
        std::printf("%zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                    options.assetRoot.string().c_str());
        return 1;
    }
    std::printf("content is sound: %s\n", options.assetRoot.string().c_str());
    return 0;
}
