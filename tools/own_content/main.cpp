// Writes the own side's content into an asset folder: the skills and buffs of the hero and guard
// careers (through the game's writers), their behaviour trees, the bodies their skills name, the
// skill fields of the career bodies and the skill columns of "config/character_info".
//   own_content [--assets DIR]     (default: the source tree's assets/)
// Exits 1, naming the file, when anything cannot be read or written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/BuffFileWriter.h"
#include "data/SkillDataSaveHelper.h"
#include "data/fileWrite.h"
#include "ownContent.h"
#include "ownFiles.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the line ends as they are in the file, so rewriting a file does not change
// them on reading. An empty file is a success with empty text; false means it could not be opened.
bool ReadText(const fs::path &file, std::string &text) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool WriteText(const fs::path &file, const std::string &text) {
    std::error_code ec;
    // The error code keeps this call from throwing. It is not looked at, since the result of the
    // write below decides.
    fs::create_directories(file.parent_path(), ec);
    if (!WriteFileReplacing(file, text)) {
        std::fprintf(stderr, "own_content: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    fs::path root = fs::path(QUILLON_SOURCE_TOOLS_DIR).parent_path() / "assets";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // "--assets" as the last argument has no folder after it, so it falls through to the usage
        // text and exit code 2.
        if (arg == "--assets" && i + 1 < argc)
            root = argv[++i];
        else {
            std::fprintf(stderr, "usage: own_content [--assets DIR]\n");
            return 2;
        }
    }
    bool ok = true;
    // The call stands before "&& ok" here and below so that it still runs after an earlier
    // failure. Written the other way round, the first failure would skip the remaining files.
    for (const SkillResourceModel &skill : owncontent::Skills())
        ok = SkillDataSaveHelper::SaveSkillData(skill, root) && ok;
    for (const auto &buff : owncontent::Buffs())
        ok = BuffFileWriter::Save(*buff, root) && ok;
    for (const auto &files : {owncontent::Templates(), owncontent::Trees()})
        for (const owncontent::JsonFile &file : files)
            ok = WriteText(root / file.path, file.json.dump(2) + "\n") && ok;
    // A file that cannot be read and one that is not JSON both come out as a null value. The
    // ordered type keeps the keys in file order, so a body written back is not reshuffled.
    auto readJson = [&](const fs::path &file) {
        std::string text;
        nlohmann::ordered_json parsed =
            ReadText(file, text) ? nlohmann::ordered_json::parse(text, nullptr, false) : nlohmann::ordered_json();
        return parsed.is_discarded() ? nlohmann::ordered_json() : parsed;
    };
    std::optional<owncontent::JsonFile> tree = owncontent::SummonTree(readJson(root / "AI" / "summon.json"));
    std::optional<owncontent::JsonFile> wolf =
        owncontent::Summon(readJson(root / "Character" / "Enemy" / "wind_wolf.json"));
    // Both results are needed before either is written, so a summoned wolf and its tree are not
    // updated one without the other when a source file is unfit. The run goes on with the careers.
    if (!tree || !wolf) {
        std::fprintf(stderr, "own_content: AI/summon.json or Character/Enemy/wind_wolf.json is not as expected\n");
        ok = false;
    } else {
        ok = WriteText(root / tree->path, tree->json.dump(2) + "\n") && ok;
        ok = WriteText(root / wolf->path, wolf->json.dump(2) + "\n") && ok;
    }
    // Each body is edited in place: read, changed by WireBody and written back to the same file,
    // for example Character/Own/pc.json. A body that is refused is left as it stands on disk and
    // the loop moves on.
    for (const owncontent::Career &career : owncontent::Careers()) {
        fs::path file = root / "Character" / "Own" / (std::string(career.slug) + ".json");
        std::string text;
        nlohmann::ordered_json body =
            ReadText(file, text) ? nlohmann::ordered_json::parse(text, nullptr, false) : nlohmann::ordered_json();
        // Malformed text stops at the first test; an unreadable file reaches WireBody as a null
        // value.
        if (body.is_discarded() || !owncontent::WireBody(body, career)) {
            std::fprintf(stderr, "own_content: %s is not a character body\n", file.string().c_str());
            ok = false;
            continue;
        }
        ok = WriteText(file, body.dump(2) + "\n") && ok;
    }
    for (const std::string &path : owncontent::CrystalBodies()) {
        // The listed paths carry no extension, so it is added here.
        fs::path file = root / (path + ".json");
        nlohmann::ordered_json body = readJson(file);
        if (!owncontent::WireCrystal(body)) {
            std::fprintf(stderr, "own_content: %s is not a crystal body\n", file.string().c_str());
            ok = false;
            continue;
        }
        ok = WriteText(file, body.dump(2) + "\n") && ok;
    }
    fs::path table = root / "config" / "character_info.txt";
    std::string text;
    // An unreadable table and one without the columns both leave filled empty and share one
    // message. The table is written only when SetSkillColumns gave a result.
    std::optional<std::string> filled = ReadText(table, text) ? owncontent::SetSkillColumns(text) : std::nullopt;
    if (!filled) {
        std::fprintf(stderr, "own_content: %s lacks the type or skill columns\n", table.string().c_str());
        ok = false;
    } else {
        ok = WriteText(table, *filled) && ok;
    }
    for (const SkillResourceModel &skill : owncontent::CrystalUpgradeSkills())
        ok = SkillDataSaveHelper::SaveSkillData(skill, root) && ok;
    for (const auto &buff : owncontent::CrystalUpgradeBuffs())
        ok = BuffFileWriter::Save(*buff, root) && ok;
    // Exit code 1 means at least one step failed; files written by the other steps stay in place.
    return ok ? 0 : 1;
}
