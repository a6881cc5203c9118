/*
 * Turns a boxed value into text by trying a fixed list of types in turn, with numbers formatted by
 * std::to_chars, independent of locale.
 */
#include "core/boxed.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the exact
// type, so a boxed short is not read as an int.
template <class T>
const T *As(const std::any &value) {
    return std::any_cast<T>(&value);
}

}  // namespace

std::string BoxedToString(const std::any &value) {
    if (!value.has_value())
        return "null";
    if (const bool *b = As<bool>(value))
        return *b ? "True" : "False";
    if (const int *i = As<int>(value))
        return NumberText(*i);
    if (const int64_t *l = As<int64_t>(value))
        return NumberText(*l);
    if (const uint32_t *u = As<uint32_t>(value))
        return NumberText(*u);
    if (const uint64_t *ul = As<uint64_t>(value))
        return NumberText(*ul);
    if (const float *f = As<float>(value))
        return NumberText(*f);
    if (const double *d = As<double>(value))
        return NumberText(*d);
    if (const std::string *s = As<std::string>(value))
        return *s;
    if (const std::string_view *sv = As<std::string_view>(value))
        return std::string(*sv);
    // A null pointer cannot build a std::string, so it prints like an empty box.
    if (const char *const *c = As<const char *>(value))
        return *c ? std::string(*c) : "null";
    return "<object>";
}
