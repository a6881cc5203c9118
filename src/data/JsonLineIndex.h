#pragma once

#include <map>
#include <string>
#include <string_view>

// The 1-based line on which each value of a JSON text starts, by JSON pointer ("" the root,
// "/components/0/fields/levelModelList/3"). Lets the content validator name lines of templates.
// A text that is not valid JSON is indexed up to the first fault.
class JsonLineIndex {
public:
    explicit JsonLineIndex(std::string_view text);

    // The line of the value at the pointer; 0 when there is none.
    int LineOf(std::string_view pointer) const;
    // The line of the value at the pointer, or of its nearest ancestor that has one.
    int LineNear(std::string_view pointer) const;

private:
    bool Value(const std::string &pointer, int depth);
    bool String(std::string *out);
    void SkipSpace();
    int Line() const { return _line; }

    std::string_view _text;
    size_t _pos = 0;
    int _line = 1;
    std::map<std::string, int, std::less<>> _lines;
};
