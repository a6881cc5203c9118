/*
 * A whole skill is moved in a single walk that serves the reader, the writer and the reference
 * collector. Skill sets the order and hands timeline events to skillevents, while the other parts
 * are handled by the helpers here. Only Conditions splits by direction, since reading has to
 * create objects of the right class before filling them.
 */
#include "data/skillFileTokens.h"

#include "data/BloodCondition.h"
#include "data/HasEnemyInAttackRange.h"
#include "data/ReferenceCollector.h"
#include "data/SkillResourceModel.h"
#include "data/TokenReader.h"
#include "data/TokenWriter.h"
#include "data/hitRecordTokens.h"
#include "data/skillEventTokens.h"

namespace skillfile {

namespace {

using hitrecords::Like;

template <class IO, class M>
void Animation(IO &io, M &a) {
    io.Float(a.length);
    io.String(a.skillAnimationName);
    // This plain list sits inside a bracketed animation, so its count alone marks where distance
    // begins.
    io.PlainList(a.effectList, [&](auto &path) { io.TemplatePath(path); });
    io.Float(a.distance);
    hitrecords::TransferCurve(io, a.curve);
}

template <class IO, class M>
void Properties(IO &io, M &p) {
    // The properties have no marks around them and none is optional, so adding or dropping one
    // shifts the conditions that follow. conditionList is in the same model but is left to Skill.
    io.Bool(p.needToTurnZ);
    io.Bool(p.turnToRight);
    io.Bool(p.needToTurnToTarget);
    io.Bool(p.needToTap);
    io.Bool(p.backToIdle);
    io.TemplatePath(p.tapObject);
    io.Bool(p.canBreak);
    io.Bool(p.canCancel);
    io.Float(p.duration);
    io.Float(p.cd);
    io.Int(p.levelUnlock);
    io.Enum(p.findTargetWay);
    io.String(p.name);
    io.String(p.discription);
    io.TextId(p.nameTranslateID);
    io.TextId(p.discripTranslateID);
    io.TextId(p.cdTranslateID);
    io.SpritePath(p.image);
}

template <class IO, class M>
void ConditionFields(IO &io, M &c) {
    // conditionType must match the object's real class, as the casts are unchecked. Blood moves
    // two values, HasEnemyInAttackRange one.
    switch (c.conditionType) {
    case ConditionType::blood: {
        auto &b = static_cast<Like<BloodCondition, M> &>(c);
        io.Enum(b.compairType);
        io.Float(b.value);
        break;
    }
    case ConditionType::HasEnemyInAttackRange:
        io.Float(static_cast<Like<HasEnemyInAttackRange, M> &>(c).attackRange);
        break;
    }
}

// Conditions: a plain list of (type, fields); an unknown type reads nothing more and adds none.
template <class IO, class L>
void Conditions(IO &io, L &list) {
    // The branch not taken is not instantiated, which matters because clear and push_back would
    // not compile on the writer's const list.
    if constexpr (IO::kReading) {
        list.clear();
        tokenlists::ReadPlain(io.buffer(), [&](int) {
            int type = 0;
            io.Int(type);
            // An unknown type still uses up one turn of the count. With 7 unknown, 2,7,1,5, gives
            // a single condition: HasEnemyInAttackRange with range 5.
            std::unique_ptr<SkillBaseConditionModel> condition = SkillBaseConditionModel::Create(type);
            if (!condition)
                return;
            ConditionFields(io, *condition);
            list.push_back(std::move(condition));
        });
    } else {
        io.PlainList(list, [&](const auto &condition) {
            int type = static_cast<int>(condition->conditionType);
            io.Int(type);
            ConditionFields(io, static_cast<const SkillBaseConditionModel &>(*condition));
        });
    }
}

template <class IO, class M>
void Skill(IO &io, M &s) {
    io.SkillId(s.skillID);
    io.MarkedList(s.animationListModel.skillAnimationModelList, [&](auto &a) { Animation(io, a); });
    // Each slot nests a marked list in its own brackets: [0.5,1,{[1,]}] is time 0.5 with one
    // SkillFinish event, which has no tokens beyond its type.
    io.MarkedList(s.eventListModel.skillEventContainerListModel, [&](auto &slot) {
        io.Float(slot.time);
        skillevents::TransferEventList(io, slot.skillEventList);
    });
    Properties(io, s.propertyModel);
    Conditions(io, s.propertyModel.conditionList);
}

}  // namespace

void Transfer(TokenReader &io, SkillResourceModel &skill) { Skill(io, skill); }
void Transfer(TokenWriter &io, const SkillResourceModel &skill) { Skill(io, skill); }
void Transfer(ReferenceCollector &io, const SkillResourceModel &skill) { Skill(io, skill); }

}  // namespace skillfile
