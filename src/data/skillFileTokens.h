#pragma once

class ReferenceCollector;
class SkillResourceModel;
class TokenReader;
class TokenWriter;

// The layout of a skill file: id, animations (marked list), timeline (marked list of slots,
// each a time and an event list), the 18 property tokens, then the conditions (plain list).
namespace skillfile {

void Transfer(TokenReader &io, SkillResourceModel &skill);
void Transfer(TokenWriter &io, const SkillResourceModel &skill);
void Transfer(ReferenceCollector &io, const SkillResourceModel &skill);

}  // namespace skillfile
