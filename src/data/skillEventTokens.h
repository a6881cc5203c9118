#pragma once

#include <memory>
#include <vector>

#include "data/BaseSkillEventModel.h"

class ReferenceCollector;
class TokenReader;
class TokenWriter;

// Token forms of the skill-event records (the tokens after an event's type, in file order) and
// of a time slot's event list, for the reader, the writer and the reference collector.
namespace skillevents {

void TransferEvent(TokenReader &io, BaseSkillEventModel &event);
void TransferEvent(TokenWriter &io, const BaseSkillEventModel &event);
void TransferEvent(ReferenceCollector &io, const BaseSkillEventModel &event);

// A marked list whose items are the type as an int and then that kind's tokens. An item whose
// type has no record (11, 12, outside 0 to 38) adds nothing and reads no further token.
using EventList = std::vector<std::unique_ptr<BaseSkillEventModel>>;
void TransferEventList(TokenReader &io, EventList &events);
void TransferEventList(TokenWriter &io, const EventList &events);
void TransferEventList(ReferenceCollector &io, const EventList &events);

}  // namespace skillevents
