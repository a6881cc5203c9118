// Round trip of a comma-token data file, to check a reader and its writer by hand: reads a skill,
// buff or task file with the game's reader and writes it back with the authoring writer into an
// asset folder ("<out>/skill/<id>.txt", "<out>/buff/<id>.txt" or "<out>/task/task.txt"), then says
// whether the written text equals the input. Exits 1 when the file does not read or write.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "data/BuffFileReader.h"
#include "data/BuffFileWriter.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillDataSaveHelper.h"
#include "data/StringBuffer.h"
#include "data/TaskFileReader.h"
#include "data/TaskFileWriter.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/CommandLine.h"

namespace fs = std::filesystem;

namespace {

struct Written {
    fs::path file;
    std::string text;
};

// What the writer wrote, or none when the input does not read or the output does not write.
std::optional<Written> RoundTrip(const std::string &kind, const fs::path &input, const fs::path &out) {
    if (kind == "skill") {
        auto skill = SkillDataReadHelper::ReadSkillData(input);
        if (!skill || !SkillDataSaveHelper::SaveSkillData(*skill, out))
            return std::nullopt;
        return Written{out / "skill" / (std::to_string(skill->skillID) + ".txt"),
                       SkillDataSaveHelper::SaveClientData(*skill)};
    }
    if (kind == "buff") {
        auto buff = BuffFileReader::ReadSkillData(input);
        if (!buff || !BuffFileWriter::Save(*buff, out))
            return std::nullopt;
        return Written{out / "buff" / (std::to_string(buff->id) + ".txt"), BuffFileWriter::ToText(*buff)};
    }
    std::optional<std::string> text = engine::AssetStore::ReadFile(input);
    if (!text) {
        std::fprintf(stderr, "comma_tokens: cannot read %s\n", input.string().c_str());
        return std::nullopt;
    }
    StringBuffer sb(*text);
    auto tasks = TaskFileReader::Read(sb, input.string());
    if (!tasks || !TaskFileWriter::Save(*tasks, out))
        return std::nullopt;
    return Written{out / "task" / "task.txt", TaskFileWriter::ToText(*tasks)};
}

}  // namespace

int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"skill", "FILE", "a skill file to read"},
        {"buff", "FILE", "a buff file to read"},
        {"task", "FILE", "a task file to read"},
        {"out", "DIR", "asset folder the writer writes into"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "comma_tokens: %s\n\n%s", cli.error().c_str(), cli.Usage("comma_tokens").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("comma_tokens").c_str());
        return 0;
    }
    std::string kind;
    for (const char *k : {"skill", "buff", "task"})
        if (cli.Has(k)) {
            if (!kind.empty()) {
                std::fprintf(stderr, "comma_tokens: give one of --skill, --buff, --task\n");
                return 2;
            }
            kind = k;
        }
    if (kind.empty() || !cli.Has("out")) {
        std::fprintf(stderr, "comma_tokens: give one of --skill, --buff, --task and --out\n\n%s",
                     cli.Usage("comma_tokens").c_str());
        return 2;
    }
    fs::path input = *cli.Value(kind);
    std::optional<Written> written = RoundTrip(kind, input, *cli.Value("out"));
    if (!written)
        return 1;
    std::string original = engine::AssetStore::ReadFile(input).value_or("");
    while (!original.empty() && (original.back() == '\n' || original.back() == '\r'))
        original.pop_back();
    std::printf("wrote %s: %s\n", written->file.string().c_str(),
                written->text == original ? "identical to the input" : "differs from the input");
    return 0;
}
