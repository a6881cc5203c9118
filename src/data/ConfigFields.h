/*
 * Maps column names to functions that write a parsed cell into one member of a row. A row class
 * fills its table through chained Add calls, where the member's type picks the Parse overload at
 * compile time. A caller then gets the function from Find and applies it to a row, with the error
 * text filled in on failure.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/valuetext.h"

class ConfigBaseData;

// The columns of a row class: column name to a setter that converts the cell text to the
// field's type. Stands in for reflection; names match exactly, letter case included.
class ConfigFields {
public:
    // Converts the cell into the field; false with a description when it does not parse.
    using Setter = std::function<bool(ConfigBaseData &row, std::string_view cell, std::string &error)>;

    // The cast back to Row is unchecked, so a table may only be applied to rows of the class whose
    // members it holds. A name added twice keeps its first setter, since emplace does not
    // overwrite.
    template <class Row, class F>
    ConfigFields &Add(std::string name, F Row::*member) {
        _setters.emplace(std::move(name), [member](ConfigBaseData &row, std::string_view cell, std::string &error) {
            return Parse(cell, static_cast<Row &>(row).*member, error);
        });
        return *this;
    }

    // The pointer refers into the map, so it lasts no longer than this table.
    const Setter *Find(std::string_view name) const {
        auto it = _setters.find(name);
        return it == _setters.end() ? nullptr : &it->second;
    }

private:
    static bool Parse(std::string_view cell, int32_t &out, std::string &error) {
        return valuetext::ParseInt32(cell, out) || Fail(error, "not a 32-bit integer");
    }
    static bool Parse(std::string_view cell, int64_t &out, std::string &error) {
        return valuetext::ParseInt64(cell, out) || Fail(error, "not a 64-bit integer");
    }
    static bool Parse(std::string_view cell, int16_t &out, std::string &error) {
        return valuetext::ParseInt16(cell, out) || Fail(error, "not a 16-bit integer");
    }
    static bool Parse(std::string_view cell, uint8_t &out, std::string &error) {
        return valuetext::ParseUInt8(cell, out) || Fail(error, "not an 8-bit unsigned integer");
    }
    static bool Parse(std::string_view cell, float &out, std::string &error) {
        return valuetext::ParseFloat(cell, out) || Fail(error, "not a number");
    }
    static bool Parse(std::string_view cell, double &out, std::string &error) {
        return valuetext::ParseDouble(cell, out) || Fail(error, "not a number");
    }
    static bool Parse(std::string_view cell, bool &out, std::string &error) {
        return valuetext::ParseBool(cell, out) || Fail(error, "not True or False");
    }
    static bool Parse(std::string_view cell, std::string &out, std::string &) {
        out = std::string(cell);
        return true;
    }
    // Returns false so that the || in Parse passes the failure on.
    static bool Fail(std::string &error, const char *why) {
        error = why;
        return false;
    }

    // std::less<> lets Find search by string_view without building a string.
    std::map<std::string, Setter, std::less<>> _setters;
};
