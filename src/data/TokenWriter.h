/*
 * Sends the fields of a record to a StringBuffer that it only refers to, so the buffer must
 * outlive the writer. Layout templates call these methods in file order, and the same template
 * then serves for writing and for reading. The id and path methods let a layout say what a value
 * refers to; here they fall through to Int and String.
 */
#pragma once

#include <string>
#include <vector>

#include "data/StringBuffer.h"
#include "data/tokenlists.h"

// The other direction of the comma-token formats: writes records to a stream (see TokenReader).
class TokenWriter {
public:
    // Layouts test this with if constexpr, so code that changes a record is not compiled for the
    // const records handed to a writer.
    static constexpr bool kReading = false;

    explicit TokenWriter(StringBuffer &sb) : _sb(sb) {}
    StringBuffer &buffer() { return _sb; }

    void Int(const int &v) { _sb.SetInt(v); }
    void Float(const float &v) { _sb.SetFloat(v); }
    bool Bool(const bool &v) {
        _sb.SetBool(v);
        return v;
    }
    void String(const std::string &v) { _sb.SetString(v); }
    // Returns the value because a layout may choose its next fields by it, as the State buff tail
    // does.
    template <class E> E Enum(const E &v) {
        _sb.SetInt(static_cast<int>(v));
        return v;
    }

    void TextId(const int &v) { Int(v); }
    void SkillId(const int &v) { Int(v); }
    void BuffId(const int &v) { Int(v); }
    void EnemyTypeId(const int &v) { Int(v); }
    // An enemy type where -1 means none.
    void OptionalEnemyTypeId(const int &v) { Int(v); }
    void LevelId(const int &v) { Int(v); }
    void TemplatePath(const std::string &v) { String(v); }
    void AudioPath(const std::string &v) { String(v); }
    void SpritePath(const std::string &v) { String(v); }

    template <class T, class F> void MarkedList(const std::vector<T> &items, F &&item) {
        tokenlists::WriteMarked(_sb, items, item);
    }
    template <class T, class F> void PlainList(const std::vector<T> &items, F &&item) {
        tokenlists::WritePlain(_sb, items, item);
    }

private:
    StringBuffer &_sb;
};
