/*
 * Strikes a set of characters one after another, drawing a bolt from the last one struck to the
 * next. OnEventStart fills the shared Chain and starts the FindTarget coroutine, which takes one
 * target per pass, passes it to Attack and waits. Attack reads the chain's current character as
 * the bolt's origin, so that field moves on only after the strike. The bolt's line and the delayed
 * beat effect are set up from a callback once the bolt's body has loaded. Characters are kept as
 * handles throughout, because they can go during the waits.
 */
#include "battle/skill/events/LightingEvent.h"

#include <set>
#include <string>

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/LightingSkillEventModel.h"
#include "data/SocketID.h"
#include "effects/classUVChainLightning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kEffectSeconds = 1.0f;
constexpr float kBeatDelay = 0.1f;
constexpr float kLowestY = -10000.0f;
const engine::Vector3 kBoltOffset(0.0f, 0.0f, -0.5f);

using Handles = std::vector<engine::Handle<CharacterEntity>>;

// The finders return raw pointers; handles let the chain notice later that a target has gone.
Handles ToHandles(const std::vector<CharacterEntity *> &list) {
    return Handles(list.begin(), list.end());
}

bool Within(const CharacterEntity &c, const CharacterEntity &caster, float radius) {
    // Compares squares to avoid a root. The edge is excluded: with radius 5, a distance of exactly
    // 5 gives 25 < 25 and is out.
    return (c.GetPosition() - caster.GetPosition()).SqrMagnitude() < radius * radius;
}

// The beat effect on the struck target's socket, a moment after the bolt appeared.
engine::Sequence BeatCor(std::string path, int socket, engine::Handle<CharacterEntity> target) {
    co_await engine::WaitSeconds(kBeatDelay);
    // The target may have gone during the delay, so it is looked up only now.
    CharacterEntity *t = target.Get();
    if (!t || path.empty())
        co_return;
    engine::GameObject *at = t->GetSocket(socket);
    if (!at)
        co_return;
    if (EffectEntity *effect = EffectEntity::Spawn(path, kEffectSeconds)) {
        // Parented first, because the local position that follows is relative to the parent.
        effect->transform()->SetParent(at->transform(), false);
        effect->transform()->SetLocalPosition(engine::Vector3::Zero());
    }
}

} // namespace

void LightingEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    std::shared_ptr<const LightingSkillEventModel> record = Record<LightingSkillEventModel>();
    // Makes the first bolt of this cast leave from the record's socket instead of the bosom
    // socket.
    _chain->isFirstTime = true;
    // A record aimed at the caster itself starts no chain.
    if (record->targetType == TargetType::self)
        return;
    FindTargets(*caster, *record);
    // The caster is the origin of the first bolt.
    _chain->currentCharacter = caster;
    mainhost::Start(FindTarget(_chain, record, caster), *caster);
}

// Fills the chain's target set. Enemy records go through the entity manager's finders, and an
// empty optional becomes an empty set. Other records collect from the player's side within the
// radius around the caster. Without an entity manager the set is left as it was.
void LightingEvent::FindTargets(CharacterEntity &caster, const LightingSkillEventModel &record) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    Handles &targets = _chain->targets;
    if (record.targetType == TargetType::enemy) {
        switch (record.findTargetWay) {
        case FindTargetWay::none:
            targets = ToHandles(entities->GetTargets(&caster, record.radius, false));
            break;
        case FindTargetWay::nearest:
            targets = ToHandles(entities->GetNearestTargets(&caster, record.radius, record.targetNumber, false)
                                    .value_or(EntityManager::CharacterList{}));
            break;
        case FindTargetWay::minangle:
            targets = ToHandles(entities->GetMinAngleTargets(&caster, record.radius, record.targetNumber)
                                    .value_or(EntityManager::CharacterList{}));
            break;
        case FindTargetWay::nearestToShuijing: {
            SelfTeamManager *team = Main::GetSelfTeamManager();
            CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
            // The radius is centred on the crystal, not the caster; with no crystal the set is
            // emptied.
            targets = crystal
                          ? ToHandles(entities->GetNearestTargets(crystal, record.radius, record.targetNumber, false)
                                          .value_or(EntityManager::CharacterList{}))
                          : Handles{};
            break;
        }
        default:
            // Kept: an unknown way keeps the previous cast's targets.
            break;
        }
        return;
    }
    targets.clear();
    // Despite the name this means the hero alone: the branch returns before the team is looked at.
    if (record.containPlayer) {
        CharacterEntity *hero = entities->playerEntity.Get();
        if (hero && hero->fightData.hp > 0 && Within(*hero, caster, record.radius))
            targets.emplace_back(hero);
        return;
    }
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        for (const engine::Handle<CharacterEntity> &handle : team->teamList) {
            CharacterEntity *member = handle.Get();
            // Generals and members without a game object are left out.
            if (member && member->entityType != EntityType::General && member->go &&
                Within(*member, caster, record.radius))
                targets.push_back(handle);
        }
}

engine::Sequence LightingEvent::FindTarget(std::shared_ptr<Chain> chain,
                                           std::shared_ptr<const LightingSkillEventModel> record,
                                           engine::Handle<CharacterEntity> caster) {
    for (bool first = true;; first = false) {
        // The first strike lands at once even if the caster is stopped; later ones hold until it
        // is free again or gone.
        if (!first)
            while (caster.Get() && caster->isStop())
                co_await engine::NextFrame{};
        // The chain ends with its caster; targets that went are dropped after every wait.
        if (!caster.Get())
            co_return;
        // Pruned right before the choice with no wait in between, so the handles passed on still
        // resolve.
        std::erase_if(chain->targets, [](const engine::Handle<CharacterEntity> &t) { return !t.Get(); });
        if (chain->targets.empty())
            co_return;
        if (record->lightOrderType != LightOrderType::UpAndDown) {
            // Only the top-down order strikes; the others would wait for ever.
            static std::set<int> logged;
            int order = static_cast<int>(record->lightOrderType);
            if (logged.insert(order).second)
                engine::Log::Warning("lightning order type " + std::to_string(order) +
                                     " strikes nothing; the chain ends");
            co_return;
        }
        // Each pass takes out the highest target, so nobody is struck twice through the same
        // entry. Targets at heights 1, 4 and 2 are struck as 4, 2, 1, with bolts from caster to 4,
        // 4 to 2 and 2 to 1. An interval of 0.3 s puts the strikes at about 0, 0.3 and 0.6 s.
        CharacterEntity *next = FindTargetUpAndDown(chain->targets);
        std::erase(chain->targets, engine::Handle<CharacterEntity>(next));
        Attack(*chain, *record, *caster.Get(), *next);
        // Set after Attack, which still needs the previous character as the bolt's origin.
        chain->currentCharacter = next;
        co_await engine::WaitSeconds(record->attackIntervel);
    }
}

CharacterEntity *LightingEvent::FindTargetUpAndDown(const Handles &targets) {
    CharacterEntity *found = nullptr;
    float highest = kLowestY;
    for (const engine::Handle<CharacterEntity> &handle : targets)
        if (CharacterEntity *c = handle.Get(); c && c->GetPosition().y > highest) {
            // Heights are read at the time of each strike, so targets that move can change the
            // order.
            highest = c->GetPosition().y;
            found = c;
        }
    return found;
}

void LightingEvent::Attack(Chain &chain, const LightingSkillEventModel &record, CharacterEntity &caster,
                           CharacterEntity &target) {
    int socket = SocketID::BosomSocket;
    // The flag is used up by the first strike even when the record has no bolt effect.
    if (chain.isFirstTime) {
        chain.isFirstTime = false;
        socket = record.socket;
    }
    CharacterEntity *from = chain.currentCharacter.Get();
    // If the previous character has gone there is no bolt, but the buffs at the end are still
    // rolled.
    if (!record.effect.empty() && from) {
        std::shared_ptr<EffectModel> bolt = EffectEntity::NewRecord(record.effect, kEffectSeconds, true);
        if (bolt) {
            // Kept: the bolt's record is not handed back; its body is parked when it ends.
            bolt->push = false;
            // The callback may run after this call has returned, so it captures a handle and
            // copies, not references to the arguments.
            engine::Handle<CharacterEntity> struck(&target);
            std::string beat = record.beatEffect;
            int beatSocket = record.beatEffectSocket;
            bolt->loadFinishCallback = [struck, beat, beatSocket](engine::GameObject *body) {
                CharacterEntity *t = struck.Get();
                if (!body || !t)
                    return;
                // A bolt without its chain component strikes without the line.
                if (auto *line = body->GetComponentInChildren<classUVChainLightning>()) {
                    line->start = line->transform();
                    if (engine::GameObject *bosom = t->GetSocket(SocketID::BosomSocket))
                        line->target = bosom->transform();
                }
                // Started from the callback, so the beat's delay counts from when the bolt's body
                // is ready. It runs with or without a line.
                mainhost::Start(BeatCor(beat, beatSocket, struck), *t);
            };
            if (EffectEntity *effect = Main::GetEntityManager()->OnSpawn<EffectEntity>(bolt)) {
                engine::GameObject *at = from->GetSocket(socket);
                // Without the socket the bolt hangs on the character's own transform.
                effect->transform()->SetParent(at ? at->transform() : from->transform(), false);
                effect->transform()->SetLocalPosition(kBoltOffset);
            }
        }
    }
    BuffController::RollBuffs(target, record.hitBuffList, &caster);
}
