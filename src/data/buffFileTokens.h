#pragma once

#include <memory>

class BaseBuffModel;
class ReferenceCollector;
class TokenReader;
class TokenWriter;

// The layout of a buff file: the header (id, texts, effect, socket, duration, kind, target kind,
// the marked list of follow-up buffs), then the tail of the kind.
namespace bufffile {

// The reader makes the kind's record after the header, reads its tail, then sets the header.
// None when the kind is not 0 to 5 (the stream is then failed) or the text does not parse.
std::unique_ptr<BaseBuffModel> Read(TokenReader &io);
void Transfer(TokenWriter &io, const BaseBuffModel &buff);
void Transfer(ReferenceCollector &io, const BaseBuffModel &buff);

}  // namespace bufffile
