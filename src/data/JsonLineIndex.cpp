/*
 * Maps each JSON value to its starting line in one recursive pass made by the constructor. Value
 * records a pointer, then descends into objects and arrays, while String and SkipSpace move the
 * shared position and SkipSpace counts line breaks. A fault ends the pass through a chain of false
 * returns, and the entries made so far stay. Lookups read just the finished map, so the text need
 * only live through construction.
 */
#include "data/JsonLineIndex.h"

namespace {

// Bounds the recursion of Value: with the root at depth 0, a value at depth 257 stops the pass.
constexpr int kMaxDepth = 256;

// JSON pointer escaping, so that a slash inside a key isn't taken for a separator: "a/b" becomes
// "a~1b".
std::string Escape(const std::string &key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace

JsonLineIndex::JsonLineIndex(std::string_view text) : _text(text) {
    SkipSpace();
    Value("", 0);
}

int JsonLineIndex::LineOf(std::string_view pointer) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = _lines.find(pointer);
    return it == _lines.end() ? 0 : it->second;
}

// Cuts one trailing segment at a time: "/a/3/x", "/a/3", "/a", then the root "". Once the root
// fails too there is no slash left, and the result is 0.
int JsonLineIndex::LineNear(std::string_view pointer) const {
    while (true) {
        if (int line = LineOf(pointer))
            return line;
        size_t slash = pointer.rfind('/');
        if (slash == std::string_view::npos)
            return 0;
        pointer = pointer.substr(0, slash);
    }
}

void JsonLineIndex::SkipSpace() {
    while (_pos < _text.size()) {
        char c = _text[_pos];
        if (c == '\n')
            ++_line;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++_pos;
    }
}

bool JsonLineIndex::String(std::string *out) {
    if (_pos >= _text.size() || _text[_pos] != '"')
        return false;
    ++_pos;
    while (_pos < _text.size()) {
        char c = _text[_pos++];
        if (c == '"')
            return true;
        // A JSON string can't hold a raw line break, so this is a fault.
        if (c == '\n')
            return false;
        if (c == '\\') {
            if (_pos >= _text.size())
                return false;
            // Taking the escaped character here keeps an escaped quote from ending the string.
            char e = _text[_pos++];
            // Keys with escapes are indexed by their raw text; templates do not use them.
            if (out)
                *out += e;
            continue;
        }
        if (out)
            *out += c;
    }
    return false;
}

// Expects the position on the value's first character, so callers skip white space first; on
// success it ends just past the value.
bool JsonLineIndex::Value(const std::string &pointer, int depth) {
    if (depth > kMaxDepth || _pos >= _text.size())
        return false;
    // Recorded before parsing, so a value with a fault inside still has its line. For a repeated
    // key, emplace keeps the first line.
    _lines.emplace(pointer, _line);
    char c = _text[_pos];
    if (c == '{') {
        ++_pos;
        SkipSpace();
        // An empty object needs its own exit, since the loop below insists on a key.
        if (_pos < _text.size() && _text[_pos] == '}') {
            ++_pos;
            return true;
        }
        while (true) {
            SkipSpace();
            std::string key;
            if (!String(&key))
                return false;
            SkipSpace();
            if (_pos >= _text.size() || _text[_pos] != ':')
                return false;
            ++_pos;
            SkipSpace();
            if (!Value(pointer + "/" + Escape(key), depth + 1))
                return false;
            SkipSpace();
            if (_pos >= _text.size())
                return false;
            if (_text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_text[_pos] != '}')
                return false;
            ++_pos;
            return true;
        }
    }
    if (c == '[') {
        ++_pos;
        SkipSpace();
        if (_pos < _text.size() && _text[_pos] == ']') {
            ++_pos;
            return true;
        }
        for (size_t index = 0;; ++index) {
            SkipSpace();
            if (!Value(pointer + "/" + std::to_string(index), depth + 1))
                return false;
            SkipSpace();
            if (_pos >= _text.size())
                return false;
            if (_text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_text[_pos] != ']')
                return false;
            ++_pos;
            return true;
        }
    }
    if (c == '"')
        return String(nullptr);
    // Numbers and literals: everything up to the next delimiter.
    size_t start = _pos;
    while (_pos < _text.size() && _text[_pos] != ',' && _text[_pos] != '}' && _text[_pos] != ']' &&
           _text[_pos] != ' ' && _text[_pos] != '\n' && _text[_pos] != '\t' && _text[_pos] != '\r')
        ++_pos;
    // An empty token is a fault, as in "[1,]", where the bracket stands in place of a value.
    return _pos > start;
}
