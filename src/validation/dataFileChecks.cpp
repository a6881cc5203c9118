// The skills-and-buffs family of the content validator, with the other token files: every skill and
// buff named anywhere has a file that reads cleanly, ends where its record ends and whose own
// references hold, as do the task list and the string file.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/talent/TalentManager.h"
#include "data/BaseBuffModel.h"
#include "data/BuffFileReader.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/DataLocalStrVO.h"
#include "data/DataReferences.h"
#include "data/LightingSkillEventModel.h"
#include "data/ReferenceCollector.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillResourceModel.h"
#include "data/StringBuffer.h"
#include "data/TaskFileReader.h"
#include "data/TokenReader.h"
#include "data/buffFileTokens.h"
#include "data/dataPaths.h"
#include "data/skillFileTokens.h"
#include "data/taskFileTokens.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "validation/ContentValidator.h"
#include "validation/jsonFault.h"
#include "validation/progressContentRules.h"

namespace {

// Searches the events of all slots and stops at the first match. Null events are passed over.
bool HasSkillFinishSlot(const SkillResourceModel &skill) {
    for (const SkillEventContainerModel &slot : skill.eventListModel.skillEventContainerListModel)
        for (const auto &event : slot.skillEventList)
            if (event && event->eventType == SkillEventType::SkillFinish)
                return true;
    return false;
}

// The runtime readers fill the tokens a truncated file lacks with empty values (a partial record,
// or phantom tasks up to the count).
void ReportRanPastEnd(ContentValidator &v, const StringBuffer &sb, const std::string &file) {
    // A buffer that failed outright is not reported here; CheckTasks files its own problem for
    // that case.
    if (!sb.failed() && sb.ranPastEnd())
        v.Problem(file, 1,
                  "the file ends inside its record (truncated?): the game reads the missing tokens as empty values");
}

// Reading the text again with the file's own layout tells whether the runtime reader ran past its end.
template <class Layout>
void CheckFileEnd(ContentValidator &v, engine::AssetStore &store, const std::string &path, const std::string &file,
                  Layout layout) {
    std::shared_ptr<engine::TextAsset> asset;
    {
        engine::LogCapture quiet;
        asset = store.Load<engine::TextAsset>(path);
    }
    if (!asset)
        return;
    // The reader works on this buffer, so the buffer's state after the layout has run shows
    // whether the tokens were enough. The layout has to be the one the runtime uses, or the end
    // would be judged against the wrong record.
    StringBuffer sb(asset->text());
    TokenReader reader(sb);
    layout(reader);
    ReportRanPastEnd(v, sb, file);
}

} // namespace

void ContentValidator::CheckSkills() {
    // The loop runs over a local list because the checks inside it can ask for more skills, for
    // instance those of a summoned body. Adding to the vector being iterated could invalidate the
    // loop. Whatever is queued meanwhile stays in the member for a later call.
    std::vector<std::pair<int, Origin>> queue = std::move(_skillQueue);
    _skillQueue.clear();
    for (const auto &[id, origin] : queue) {
        // The first mention of an id is the one that counts. A skill without a file that three
        // tables name is reported once, at the first place.
        if (!_checkedSkills.insert(id).second)
            continue;
        std::string path = datapaths::kSkillFolder + std::to_string(id);
        bool exists = _engine.assets().Exists<engine::TextAsset>(path);
        if (!exists) {
            Problem(origin.file, origin.line, "skill " + std::to_string(id) + " has no file " + path);
            continue;
        }
        std::string file = TextFile(path);
        std::shared_ptr<const SkillResourceModel> skill;
        {
            // Warnings count as problems here as well as errors; just the info entries are let
            // through. The capture closes before the further checks, so it holds the reader's
            // messages alone.
            engine::LogCapture capture;
            skill = SkillDataReadHelper::ReadSkillData(id, _engine.assets());
            for (const engine::LogEntry &entry : capture.Entries())
                if (entry.level != engine::LogLevel::Info)
                    Problem(file, 1, entry.message);
        }
        if (!skill)
            continue;
        // Named texts and icons must exist (RequireAll below); a shown skill must name them.
        if (_shownSkills.count(id)) {
            const SkillPropertyModel &shown = skill->propertyModel;
            // Pairs each test with the word for its message, so a skill lacking both icon and name
            // gets two separate problems.
            const std::pair<bool, const char *> faces[] = {{shown.image.empty(), "icon"},
                                                           {shown.nameTranslateID == 0, "name text id"},
                                                           {shown.discripTranslateID == 0, "description text id"}};
            for (const auto &[missing, what] : faces)
                if (missing)
                    Problem(file, 1,
                            "skill " + std::to_string(id) + ", shown on the character screens, has no " + what);
        }
        // Without a cooldown, the finish event is what ends the cast. A negative cd is treated
        // like 0, and a skill with a positive cd is not searched for the event.
        if (skill->propertyModel.cd <= 0.0f && !HasSkillFinishSlot(*skill))
            Warning(file, 1,
                    "skill " + std::to_string(id) +
                        " has cd 0 and no SkillFinish event: after its first cast only a cooldown reset "
                        "frees it");
        // Fills a throwaway record; the skill read above stays as it is, and the position reached
        // in the text is all that matters.
        CheckFileEnd(*this, _engine.assets(), path, file, [](TokenReader &reader) {
            SkillResourceModel record;
            skillfile::Transfer(reader, record);
        });
        // The event type decides which class the cast goes to, and static_cast does not verify it,
        // so the type test has to stay in front. The null test comes before both.
        for (const SkillEventContainerModel &slot : skill->eventListModel.skillEventContainerListModel)
            for (const auto &event : slot.skillEventList)
                if (event && event->eventType == SkillEventType::Lighting)
                    if (auto order = static_cast<const LightingSkillEventModel &>(*event).lightOrderType;
                        order != LightOrderType::UpAndDown)
                        Warning(file, 1,
                                "skill " + std::to_string(id) + " has a lightning of order type " +
                                    std::to_string(static_cast<int>(order)) +
                                    ": only order 0 (top down) strikes; the chain ends at once");
        CheckSkillClips(id, *skill, file);
        // A summon is a character: its body, skills and clips are checked like the others'.
        for (const SkillEventContainerModel &slot : skill->eventListModel.skillEventContainerListModel)
            for (const auto &event : slot.skillEventList)
                if (event && event->eventType == SkillEventType::CallEntity)
                    if (const std::string &body = static_cast<const CallEntitySkillEventModel &>(*event).path;
                        !body.empty())
                        CheckCharacterTemplate(body, file, 1);
        // The same Transfer that reads a skill also walks it for references, with a collector in
        // the reader's place. A field added to that layout is thus visited by both.
        DataReferences refs;
        ReferenceCollector collector(refs);
        skillfile::Transfer(collector, *skill);
        RequireAll(refs, file, 1);
    }
}

// Compares the clips a skill plays with those of the bodies casting it, using the two maps
// CheckCharacterTemplate fills. A skill with no recorded caster is skipped, as there is no body to
// compare with.
void ContentValidator::CheckSkillClips(int id, const SkillResourceModel &skill, const std::string &file) {
    auto casters = _skillCasters.find(id);
    if (casters == _skillCasters.end())
        return;
    for (const SkillAnimationResourceModel &step : skill.animationListModel.skillAnimationModelList) {
        if (step.skillAnimationName.empty())
            continue;
        for (const std::string &body : casters->second) {
            // No entry means the clips of this body were not recorded, which differs from having
            // none, so nothing is reported. Otherwise each step and body that do not fit give
            // their own problem.
            auto clips = _bodyClips.find(body);
            if (clips != _bodyClips.end() && !clips->second.count(step.skillAnimationName))
                Problem(file, 1,
                        "skill " + std::to_string(id) + " plays the clip \"" + step.skillAnimationName +
                            "\", which the body " + body + " that casts it lacks");
        }
    }
}

// Follows the end lists as a directed graph, with an edge from a buff to each buff it gives when
// it ends. CheckBuffs fills these lists, so this has to run after it; a buff not read by then has
// no edges and counts as a dead end.
void ContentValidator::CheckBuffEndCycles() {
    // Colours of a depth-first walk: absent unvisited, 1 on the current path, 2 done.
    std::map<int, int> colour;
    // The ids from the start of the walk to the current buff, in order. The colours alone would
    // reveal a cycle but not which buffs form it.
    std::vector<int> path;
    // A std::function, because the lambda has to call itself by name. The recursion goes as deep
    // as the longest chain of end buffs.
    std::function<void(int)> walk = [&](int id) {
        colour[id] = 1;
        path.push_back(id);
        auto ends = _buffEndLists.find(id);
        if (ends != _buffEndLists.end())
            for (int next : ends->second) {
                // Colour 2 needs no action: two buffs may end in the same third one without
                // forming a loop.
                int seen = colour.count(next) ? colour[next] : 0;
                if (seen == 1) {
                    std::string loop;
                    // The cycle starts where next stands on the path, not where the walk began.
                    // With 5 -> 7 -> 9 -> 7 the path is 5, 7, 9 and next is 7, so the message
                    // reads 7 -> 9 -> 7 and the problem is filed under buff 7.
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                        loop += std::to_string(*it) + " -> ";
                    Problem(TextFile(datapaths::kBuffFolder + std::to_string(next)), 1,
                            "the end lists form a cycle " + loop + std::to_string(next) +
                                ": the buffs would give each other for ever");
                } else if (seen == 0) {
                    walk(next);
                }
            }
        // Leaving a buff must undo its place on the path. If it kept colour 1, a second way to
        // reach it would look like a cycle.
        path.pop_back();
        colour[id] = 2;
    };
    // Starting from each id still without a colour reaches separate groups of buffs too, while
    // nothing is walked twice.
    for (const auto &[id, ends] : _buffEndLists)
        if (!colour.count(id))
            walk(id);
}

void ContentValidator::CheckBuffs() {
    // Taken into a local list as in CheckSkills, since a buff's own references can ask for further
    // buffs while the loop runs.
    std::vector<std::pair<int, Origin>> queue = std::move(_buffQueue);
    _buffQueue.clear();
    for (const auto &[id, origin] : queue) {
        if (!_checkedBuffs.insert(id).second)
            continue;
        std::string path = datapaths::kBuffFolder + std::to_string(id);
        if (!_engine.assets().Exists<engine::TextAsset>(path)) {
            Problem(origin.file, origin.line, "buff " + std::to_string(id) + " has no file " + path);
            continue;
        }
        std::string file = TextFile(path);
        std::unique_ptr<BaseBuffModel> buff;
        {
            engine::LogCapture capture;
            buff = BuffFileReader::Read(id, _engine.assets());
            for (const engine::LogEntry &entry : capture.Entries())
                if (entry.level != engine::LogLevel::Info)
                    Problem(file, 1, entry.message);
        }
        if (!buff)
            continue;
        // The file is found by its name, so an id inside that differs is reported. The remaining
        // checks go on under the requested id.
        if (buff->id != id)
            Problem(file, 1, "the buff file holds buff id " + std::to_string(buff->id));
        CheckFileEnd(*this, _engine.assets(), path, file, [](TokenReader &reader) { bufffile::Read(reader); });
        // Stored under the id that was asked for, because the end lists refer to buffs by that
        // number and CheckBuffEndCycles looks them up by it.
        _buffEndLists[id] = buff->endBuffList;
        DataReferences refs;
        ReferenceCollector collector(refs);
        bufffile::Transfer(collector, *buff);
        RequireAll(refs, file, 1);
    }
}

void ContentValidator::CheckTalentBuffs() {
    for (int id : TalentManager::TalentBuffIds())
        RequireBuff(id, TextFile(datapaths::kBuffFolder + std::to_string(id)), 0);
}

// Returns null after filing the problem itself, so callers just leave. A file that does not exist
// and one that fails to load both give the same message.
std::shared_ptr<engine::TextAsset> ContentValidator::LoadRequiredText(std::string_view path, const std::string &file,
                                                                      std::string_view what) {
    std::shared_ptr<engine::TextAsset> asset;
    {
        engine::LogCapture quiet;
        if (_engine.assets().Exists<engine::TextAsset>(path))
            asset = _engine.assets().Load<engine::TextAsset>(path);
    }
    if (!asset)
        Problem(file, 0, "the " + std::string(what) + " is missing");
    return asset;
}

void ContentValidator::CheckTasks() {
    std::string file = TextFile(datapaths::kTaskFile);
    std::shared_ptr<engine::TextAsset> asset = LoadRequiredText(datapaths::kTaskFile, file, "task file");
    if (!asset)
        return;
    TaskFileReader::TaskList tasks;
    // Receives what the transfer drops while reading; progressrules::CheckTasks gets it along with
    // the tasks that were kept.
    std::vector<std::pair<int, int>> dropped;
    StringBuffer sb(asset->text());
    TokenReader reader(sb);
    taskfile::Transfer(reader, tasks, &dropped);
    // Has to come before the other checks: after a format failure the list may be half filled, and
    // judging it would add misleading problems.
    if (sb.failed()) {
        Problem(file, 1, "format failure in " + file + ": " + sb.failure());
        return;
    }
    ReportRanPastEnd(*this, sb, file);
    progressrules::CheckTasks(*this, file, tasks, dropped);
    DataReferences refs;
    ReferenceCollector collector(refs);
    taskfile::Transfer(collector, tasks);
    RequireAll(refs, file, 1);
}

void ContentValidator::CheckStringFile() {
    std::string file = TextFile(datapaths::kStringFile);
    std::shared_ptr<engine::TextAsset> asset = LoadRequiredText(datapaths::kStringFile, file, "string file");
    if (!asset)
        return;
    // Searched for first because the parse below runs without exceptions and would give no line or
    // column to report.
    if (std::optional<JsonFault> fault = FindJsonFault(asset->text())) {
        Problem(file, fault->line,
                "the string file is not valid JSON at column " + std::to_string(fault->column) + ": " + fault->reason);
        return;
    }
    nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    // Unlike the skill and buff checks, this one files the entries of all levels, info included.
    engine::LogCapture capture;
    DataLocalStrVO vo = DataLocalStrVO::FromJson(json);
    for (const engine::LogEntry &entry : capture.Entries())
        Problem(file, 0, entry.message);
    // The order of the two tests matters: root is dereferenced only once it is known to be there.
    if (!vo.root)
        Problem(file, 1, "the string file has no \"root\"");
    else if (!vo.root->count("en"))
        Problem(file, 1, "the string file has no \"en\" section, the fallback of every lookup");
}
