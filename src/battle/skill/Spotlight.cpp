/*
 * Switches the darkening or freezing of everyone but a caster on and off, and records in the
 * shared static list _running who has which kind on. Begin and End always sweep, while EndAll
 * sweeps only for recorded kinds. Callers therefore use EndAll when a skill may have been cut
 * short.
 */
#include "battle/skill/Spotlight.h"

#include <algorithm>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"

namespace {

void Sweep(CharacterEntity &caster, Spotlight::Kind kind, bool on) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    if (kind == Spotlight::Kind::Dark) {
        if (on)
            entities->SetDarkWithoutEntity(&caster);
        else
            entities->SetBrightWithoutEntity(&caster);
    } else if (on) {
        entities->StopOthersAnimationWithoutEntity(&caster);
    } else {
        entities->StartOthersAnimationWithoutEntity(&caster);
    }
}

} // namespace

void Spotlight::Begin(CharacterEntity &caster, Kind kind) {
    // Records of vanished casters are dropped first. A repeated Begin adds no second record but
    // sweeps again.
    std::erase_if(_running, [](const auto &r) { return !r.first.Get(); });
    if (!IsOn(caster, kind))
        _running.emplace_back(&caster, kind);
    Sweep(caster, kind, true);
}

void Spotlight::End(CharacterEntity &caster, Kind kind) {
    std::erase_if(_running, [&](const auto &r) { return !r.first.Get() || (r.first == &caster && r.second == kind); });
    Sweep(caster, kind, false);
}

void Spotlight::EndAll(CharacterEntity &caster) {
    // The loop runs over the kinds and not over _running, because End erases from that list.
    for (Kind kind : {Kind::Dark, Kind::StopOthers})
        if (IsOn(caster, kind))
            End(caster, kind);
}

bool Spotlight::IsOn(const CharacterEntity &caster, Kind kind) {
    return std::any_of(_running.begin(), _running.end(),
                       [&](const auto &r) { return r.first == &caster && r.second == kind; });
}

void Spotlight::Forget() {
    _running.clear();
}
