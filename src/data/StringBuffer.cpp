/*
 * Builds and consumes comma-token text through one string and one read position. Writers append at
 * the end; the typed readers fetch a token with NextToken and convert it, while marks are single
 * characters with no comma after them. Once Fail has run, the readers return early, so calling
 * code can run on and check failed() at the end.
 */
#include "data/StringBuffer.h"

#include "data/valuetext.h"

void StringBuffer::SetInt(int value) {
    _data += valuetext::FormatInt(value);
    _data += ',';
}

void StringBuffer::SetFloat(float value) {
    _data += valuetext::FormatFloat(value);
    _data += ',';
}

void StringBuffer::SetBool(bool value) {
    _data += valuetext::FormatBool(value);
    _data += ',';
}

void StringBuffer::SetString(std::string_view value) {
    _data += value;
    _data += ',';
}

void StringBuffer::SetMark(std::string_view mark) { _data += mark; }

void StringBuffer::Fail(std::string_view why) {
    // Only the first failure is kept, with the position it happened at.
    if (_failed)
        return;
    _failed = true;
    _failure = std::string(why) + " at offset " + std::to_string(_position);
}

bool StringBuffer::NextToken(std::string_view &token) {
    if (_failed)
        return false;
    size_t comma = _data.find(',', _position);
    // A token counts only if a comma ends it; leftover text without one stays unread and sets
    // ranPastEnd, not the failed state.
    if (comma == std::string::npos) {
        _ranPastEnd = true;
        return false;
    }
    // In "12,0.5," the first call yields "12" and moves the position to 3. The view points into
    // _data, so it must be used before the text changes.
    token = std::string_view(_data).substr(_position, comma - _position);
    _position = comma + 1;
    return true;
}

int StringBuffer::GetInt() {
    std::string_view token;
    if (!NextToken(token) || token.empty())
        return 0;
    int32_t value = 0;
    if (!valuetext::ParseInt32(token, value)) {
        // Steps back over the token and its comma so that the reported offset is the token's
        // start: in "12,ab," the position returns from 6 to 3.
        _position -= token.size() + 1;
        Fail("the token \"" + std::string(token) + "\" is not an integer");
        return 0;
    }
    return value;
}

float StringBuffer::GetFloat() {
    std::string_view token;
    if (!NextToken(token) || token.empty())
        return 0.0f;
    float value = 0.0f;
    if (!valuetext::ParseFloat(token, value)) {
        _position -= token.size() + 1;
        Fail("the token \"" + std::string(token) + "\" is not a number");
        return 0.0f;
    }
    return value;
}

bool StringBuffer::GetBool() {
    std::string_view token;
    if (!NextToken(token) || token.empty())
        return false;
    bool value = false;
    if (!valuetext::ParseBool(token, value)) {
        _position -= token.size() + 1;
        Fail("the token \"" + std::string(token) + "\" is not True or False");
        return false;
    }
    return value;
}

std::string StringBuffer::GetString() {
    std::string_view token;
    if (!NextToken(token))
        return {};
    return std::string(token);
}

void StringBuffer::Jump() {
    if (_failed)
        return;
    if (_position >= _data.size()) {
        Fail("a list mark is missing at the end of the text");
        return;
    }
    ++_position;
}

int StringBuffer::GetCount() {
    int count = GetInt();
    if (_failed)
        return 0;
    // Stops a damaged count from driving a huge list loop: "9,{1,}" leaves 4 characters after the
    // count, so 9 is refused.
    if (count < 0 || static_cast<size_t>(count) > remaining()) {
        Fail("the list count " + std::to_string(count) + " cannot be right");
        return 0;
    }
    return count;
}

void StringBuffer::ExpectMark(char mark) {
    if (_failed)
        return;
    if (_position >= _data.size()) {
        Fail(std::string("the list mark \"") + mark + "\" is missing at the end of the text");
        return;
    }
    if (_data[_position] != mark) {
        Fail(std::string("the list mark \"") + mark + "\" is expected, not \"" + _data[_position] + "\"");
        return;
    }
    ++_position;
}
