/*
 * Reads level, round and enemy records from template JSON. Each Read builds a table from member
 * names to reader functions bound to the fields of its output record, and ReadMembers walks the
 * JSON object and calls the matching ones. Lists go through BindList, which calls the Read of the
 * item type, so a level leads to its rounds and these to their enemies.
 */
#include "data/levelTemplateFields.h"

#include <functional>
#include <map>
#include <string>

namespace {

using Member = std::function<bool(const nlohmann::json &, const engine::FieldReadContext &)>;

// Reads the members of one record object; unknown and ill-typed members are reported and skipped.
bool ReadMembers(const nlohmann::json &j, const char *record, const std::map<std::string, Member> &members,
                 const engine::FieldReadContext &ctx) {
    // The only case that returns false. A record with unknown or unfitting members still counts as
    // read, so BindList keeps it and drops only items that are no object, such as a bare 5 in
    // enemyList.
    if (!j.is_object()) {
        ctx.Error(std::string(record) + " is not an object");
        return false;
    }
    // Walks the JSON rather than the table, so a field with no member in the JSON is left
    // untouched, and no reader may rely on another having run before it.
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto member = members.find(it.key());
        if (member == members.end())
            ctx.Error("unknown member " + it.key() + " of " + record);
        else if (!member->second(*it, ctx))
            ctx.Error("member " + it.key() + " of " + record + " does not fit");
    }
    return true;
}

template <class T>
Member Bind(T &field) {
    // Captures the field by reference, so the function must not outlive the record; the tables
    // below are temporaries that end with their Read call.
    return [&field](const nlohmann::json &j, const engine::FieldReadContext &ctx) {
        return engine::FieldTraits<T>::Read(j, field, ctx);
    };
}

// A list whose bad items are reported and left out, so one bad enemy does not lose its round.
template <class T>
Member BindList(std::vector<T> &field, const char *item) {
    return [&field, item](const nlohmann::json &j, const engine::FieldReadContext &ctx) {
        if (!j.is_array())
            return false;
        // Cleared only after the array check: a value of the wrong type leaves the list as it was,
        // while an array replaces it instead of adding to it.
        field.clear();
        for (const auto &value : j) {
            // A fresh record for each item, so a member left out of one item takes its default and
            // not the value of the item before.
            T record{};
            if (engine::FieldTraits<T>::Read(value, record, ctx))
                field.push_back(std::move(record));
            else
                ctx.Error(std::string("an item of ") + item + " is left out");
        }
        return true;
    };
}

}  // namespace

bool engine::FieldTraits<EnemyModel>::Read(const nlohmann::json &j, EnemyModel &out, const FieldReadContext &ctx) {
    // The strings are the member names expected in the JSON and must match them exactly, including
    // case.
    return ReadMembers(j, "EnemyModel",
                       {{"enemyType", Bind(out.enemyType)},
                        {"birthTime", Bind(out.birthTime)},
                        {"birthPositionY", Bind(out.birthPositionY)},
                        {"birthPositionDeltaX", Bind(out.birthPositionDeltaX)},
                        {"jingshi", Bind(out.jingshi)}},
                       ctx);
}

bool engine::FieldTraits<RoundModel>::Read(const nlohmann::json &j, RoundModel &out, const FieldReadContext &ctx) {
    return ReadMembers(j, "RoundModel",
                       {{"enemyList", BindList(out.enemyList, "enemyList")},
                        {"showNextBtnTime", Bind(out.showNextBtnTime)}},
                       ctx);
}

bool engine::FieldTraits<LevelModel>::Read(const nlohmann::json &j, LevelModel &out, const FieldReadContext &ctx) {
    return ReadMembers(j, "LevelModel",
                       {{"levelID", Bind(out.levelID)},
                        {"originalJingshi", Bind(out.originalJingshi)},
                        {"roundList", BindList(out.roundList, "roundList")},
                        {"awardMoneng", Bind(out.awardMoneng)},
                        {"awardXinghun", Bind(out.awardXinghun)},
                        {"reawardMonengPercent", Bind(out.reawardMonengPercent)},
                        {"reawardXinghunPercent", Bind(out.reawardXinghunPercent)}},
                       ctx);
}
