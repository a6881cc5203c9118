#pragma once

#include <string>
#include <vector>

#include "data/StringBuffer.h"

// The two list forms of the comma-token files.
//   marked: count, "{", then per item "[" item tokens "]", then "}"  (2,{[5,][6,]}; empty: 0,{})
//   plain:  count, then the items' tokens                           (2,5,6,)
// Readers stop at the first failure; the stream keeps it for the file reader to report.
namespace tokenlists {

template <class ReadItem>
void ReadMarked(StringBuffer &sb, ReadItem &&readItem) {
    int count = sb.GetCount();
    sb.ExpectMark('{');
    for (int i = 0; i < count && !sb.failed(); ++i) {
        sb.ExpectMark('[');
        if (sb.failed())
            break;
        readItem(i);
        sb.ExpectMark(']');
    }
    sb.ExpectMark('}');
}

template <class Items, class WriteItem>
void WriteMarked(StringBuffer &sb, const Items &items, WriteItem &&writeItem) {
    sb.SetInt(static_cast<int>(items.size()));
    sb.SetMark("{");
    for (const auto &item : items) {
        sb.SetMark("[");
        writeItem(item);
        sb.SetMark("]");
    }
    sb.SetMark("}");
}

template <class ReadItem>
void ReadPlain(StringBuffer &sb, ReadItem &&readItem) {
    int count = sb.GetCount();
    for (int i = 0; i < count && !sb.failed(); ++i)
        readItem(i);
}

template <class Items, class WriteItem>
void WritePlain(StringBuffer &sb, const Items &items, WriteItem &&writeItem) {
    sb.SetInt(static_cast<int>(items.size()));
    for (const auto &item : items)
        writeItem(item);
}

inline std::vector<int> ReadMarkedInts(StringBuffer &sb) {
    std::vector<int> values;
    ReadMarked(sb, [&](int) { values.push_back(sb.GetInt()); });
    return values;
}

inline void WriteMarkedInts(StringBuffer &sb, const std::vector<int> &values) {
    WriteMarked(sb, values, [&](int v) { sb.SetInt(v); });
}

inline std::vector<int> ReadPlainInts(StringBuffer &sb) {
    std::vector<int> values;
    ReadPlain(sb, [&](int) { values.push_back(sb.GetInt()); });
    return values;
}

inline void WritePlainInts(StringBuffer &sb, const std::vector<int> &values) {
    WritePlain(sb, values, [&](int v) { sb.SetInt(v); });
}

}  // namespace tokenlists
