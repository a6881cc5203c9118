#pragma once

#include <string>
#include <vector>

#include "data/StringBuffer.h"
#include "data/tokenlists.h"

// One direction of the comma-token formats: fills records from a stream. The format of each
// record is written once, as a function template over TokenReader, TokenWriter and
// ReferenceCollector, so reader and writer cannot drift apart. The typed id and path calls read
// like plain ints and texts; only the collector tells them apart.
class TokenReader {
public:
    static constexpr bool kReading = true;

    explicit TokenReader(StringBuffer &sb) : _sb(sb) {}
    StringBuffer &buffer() { return _sb; }

    void Int(int &v) { v = _sb.GetInt(); }
    void Float(float &v) { v = _sb.GetFloat(); }
    bool Bool(bool &v) { return v = _sb.GetBool(); }
    void String(std::string &v) { v = _sb.GetString(); }
    template <class E> E Enum(E &v) {
        v = static_cast<E>(_sb.GetInt());
        return v;
    }

    void TextId(int &v) { Int(v); }
    void SkillId(int &v) { Int(v); }
    void BuffId(int &v) { Int(v); }
    void EnemyTypeId(int &v) { Int(v); }
    // An enemy type where -1 means none.
    void OptionalEnemyTypeId(int &v) { Int(v); }
    void LevelId(int &v) { Int(v); }
    void TemplatePath(std::string &v) { String(v); }
    void AudioPath(std::string &v) { String(v); }
    void SpritePath(std::string &v) { String(v); }

    template <class T, class F> void MarkedList(std::vector<T> &items, F &&item) {
        items.clear();
        tokenlists::ReadMarked(_sb, [&](int) {
            T value{};
            item(value);
            items.push_back(std::move(value));
        });
    }
    template <class T, class F> void PlainList(std::vector<T> &items, F &&item) {
        items.clear();
        tokenlists::ReadPlain(_sb, [&](int) {
            T value{};
            item(value);
            items.push_back(std::move(value));
        });
    }

private:
    StringBuffer &_sb;
};
