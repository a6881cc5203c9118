/*
 * Describes the token layout of a buff once, as templates that serve reading, writing and
 * collecting references. Header covers the fields common to the kinds and Tail those of one kind,
 * chosen by buffType, so Header has to come first. Read cannot create the right record until the
 * kind is known, so it parses into a temporary header and moves the values over at the end.
 */
#include "data/buffFileTokens.h"

#include "data/AttributeBuffModel.h"
#include "data/ClearBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/ReferenceCollector.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"
#include "data/TokenReader.h"
#include "data/TokenWriter.h"
#include "data/hitRecordTokens.h"
#include "data/shapeTokens.h"

namespace bufffile {

namespace {

using hitrecords::Like;

// The order of these calls is the file format: swapping two lines would make existing files load
// into the wrong fields.
template <class IO, class M>
void Header(IO &io, M &b) {
    io.BuffId(b.id);
    io.String(b.name);
    io.String(b.discription);
    io.SpritePath(b.img);
    io.TemplatePath(b.effect);
    io.AudioPath(b.finishSound);
    io.Int(b.effectSocketID);
    io.Float(b.duration);
    io.Enum(b.buffType);
    io.Enum(b.buffTargetType);
    io.MarkedList(b.endBuffList, [&](auto &id) { io.BuffId(id); });
}

template <class IO, class I>
void AttributeItem(IO &io, I &item) {
    io.Enum(item.attributeType);
    io.Bool(item.recover);
    io.Bool(item.once);
    io.Bool(item.isAdd);
    io.Int(item.value);
}

template <class IO, class M>
void Tail(IO &io, M &b) {
    switch (b.buffType) {
    case BuffType::Attribute: {
        // The cast is valid only if buffType matches the real class of the record. Like keeps the
        // const of a record that is being written.
        auto &m = static_cast<Like<AttributeBuffModel, M> &>(b);
        io.Float(m.interval);
        io.Bool(m.positive);
        io.Enum(m.buffAddType);
        io.Int(m.max);
        // The file holds exactly one item; a record that lost it writes a default one.
        if constexpr (IO::kReading) {
            if (m.buffItemList.empty())
                m.buffItemList.resize(1);
            AttributeItem(io, m.buffItemList.front());
        } else {
            // A const record cannot be given an item, so a shared default stands in. The five item
            // values are thus written for an empty list too, as the reader expects them.
            static const AttributeBuffItem kDefault;
            AttributeItem(io, m.buffItemList.empty() ? kDefault : m.buffItemList.front());
        }
        break;
    }
    case BuffType::Halo: {
        auto &m = static_cast<Like<HaloBuffModel, M> &>(b);
        io.Float(m.interval);
        hitrecords::TransferShape(io, m.areaShapeInfo);
        io.MarkedList(m.haloBuffItemList, [&](auto &item) {
            io.Enum(item.targetType);
            io.Int(item.targetNumber);
            io.BuffId(item.buffID);
        });
        break;
    }
    case BuffType::Immune: {
        auto &m = static_cast<Like<ImmuneBuffModel, M> &>(b);
        io.Enum(m.immuneType);
        io.Bool(m.once);
        break;
    }
    case BuffType::Shield: {
        auto &m = static_cast<Like<ShieldBuffModel, M> &>(b);
        io.Bool(m.isPrecent);
        io.Bool(m.isReboundDamage);
        io.Float(m.hp);
        io.Int(m.max);
        break;
    }
    case BuffType::State: {
        auto &m = static_cast<Like<StateBuffModel, M> &>(b);
        io.String(m.animation);
        // The percent is in the file only for DamageAddBlood: after a type of 3 one more integer
        // follows, after a type of 1 the tail ends here. Reading depends on Enum returning the
        // value just read.
        if (io.Enum(m.stateBuffType) == StateBuffType::DamageAddBlood)
            io.Int(m.addBloodPercent);
        break;
    }
    case BuffType::Clear: {
        auto &m = static_cast<Like<ClearBuffModel, M> &>(b);
        io.MarkedList(m.clearBuffIDList, [&](auto &id) { io.BuffId(id); });
        break;
    }
    }
}

}  // namespace

std::unique_ptr<BaseBuffModel> Read(TokenReader &io) {
    // Attribute is only a starting value, which Header replaces with the kind from the file.
    BaseBuffModel header(BuffType::Attribute);
    Header(io, header);
    // Tested before Create, because a header that broke off early may still hold the starting kind
    // and would yield an Attribute buff.
    if (io.buffer().failed())
        return nullptr;
    std::unique_ptr<BaseBuffModel> buff = BaseBuffModel::Create(static_cast<int>(header.buffType));
    if (!buff) {
        // Marks the stream as failed, so the caller sees an error and not just a null result; a
        // kind of 9 gives "the buff kind 9 is unknown".
        io.buffer().Fail("the buff kind " + std::to_string(static_cast<int>(header.buffType)) + " is unknown");
        return nullptr;
    }
    Tail(io, *buff);
    if (io.buffer().failed())
        return nullptr;
    // buffType is not copied, since Create has already chosen the record by it.
    buff->id = header.id;
    buff->name = std::move(header.name);
    buff->discription = std::move(header.discription);
    buff->img = std::move(header.img);
    buff->effect = std::move(header.effect);
    buff->finishSound = std::move(header.finishSound);
    buff->effectSocketID = header.effectSocketID;
    buff->duration = header.duration;
    buff->buffTargetType = header.buffTargetType;
    // Added at the end rather than assigned, so any entries the new record already has stay in
    // front.
    buff->endBuffList.insert(buff->endBuffList.end(), header.endBuffList.begin(), header.endBuffList.end());
    return buff;
}

void Transfer(TokenWriter &io, const BaseBuffModel &buff) {
    Header(io, buff);
    Tail(io, buff);
}

void Transfer(ReferenceCollector &io, const BaseBuffModel &buff) {
    Header(io, buff);
    Tail(io, buff);
}

}  // namespace bufffile
