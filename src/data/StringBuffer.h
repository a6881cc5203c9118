#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The cursor over a comma-token text: the one-line format of the skill, buff and task files.
// Writers append values ("12,", "0.5,", "True,", "text,") and one-character marks ("{", "[",
// "]", "}"); readers take values and marks from the front, calling the same operations in the
// same order as the writer did.
//
// Reading never throws. Reading past the end yields empty values (0, 0.0, false, "") and is
// remembered (ranPastEnd), so a checker can tell a truncated text from a whole one. A token
// that does not convert, a count that cannot be right, or a missing mark puts the stream into a
// failed state: every later read yields an empty value and consumes nothing, and the file reader
// reports the first failure once and returns no record.
class StringBuffer {
public:
    StringBuffer() = default;
    explicit StringBuffer(std::string data) : _data(std::move(data)) {}

    // The text not yet consumed (a writer's whole output).
    std::string GetData() const { return _data.substr(_position); }

    // Writers.
    void SetInt(int value);
    void SetFloat(float value);
    void SetBool(bool value);
    // The text must not contain ","; it is written as it stands.
    void SetString(std::string_view value);
    void SetMark(std::string_view mark);

    // Readers.
    int GetInt();
    float GetFloat();
    bool GetBool();
    std::string GetString();
    // Drops the next character, whatever it is (a mark the writer put there).
    void Jump();

    // A list count: an int that must lie between 0 and what is left of the text, since every
    // item takes at least one character.
    int GetCount();
    // Drops the next character, which must be the given mark.
    void ExpectMark(char mark);

    bool failed() const { return _failed; }
    // A read found no token left (the value came out empty).
    bool ranPastEnd() const { return _ranPastEnd; }
    // What went wrong first, with the offset in the text.
    const std::string &failure() const { return _failure; }
    void Fail(std::string_view why);
    // Characters not yet consumed.
    size_t remaining() const { return _data.size() - _position; }

private:
    // The next token without its comma; false at the end (no comma left) or after a failure.
    bool NextToken(std::string_view &token);

    std::string _data;
    size_t _position = 0;
    bool _failed = false;
    bool _ranPastEnd = false;
    std::string _failure;
};
