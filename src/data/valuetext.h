#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Locale-independent conversions between values and their text, shared by the tables and the
// comma-token files. Parsing accepts surrounding white space and a leading '+', and refuses
// anything else that is not part of the number (a decimal comma included). Real numbers must be
// finite: "nan", "inf" and "infinity" are refused, as are values beyond the type's range.
namespace valuetext {

std::string_view Trim(std::string_view text);

bool ParseInt32(std::string_view text, int32_t &out);
bool ParseInt64(std::string_view text, int64_t &out);
bool ParseInt16(std::string_view text, int16_t &out);
bool ParseUInt8(std::string_view text, uint8_t &out);
bool ParseFloat(std::string_view text, float &out);
bool ParseDouble(std::string_view text, double &out);
// "True" or "False", letter case ignored.
bool ParseBool(std::string_view text, bool &out);

// The text with control bytes (NUL, tab, line ends, DEL, ...) written as escapes (\0, \t, \x1B),
// for log lines that quote data: nothing in it can cut or break the line.
std::string Printable(std::string_view text);

// The general form of a 32-bit float with at most 7 significant digits: 0.5, 1.3, 12, 1E-05.
std::string FormatFloat(float value);
std::string FormatInt(int64_t value);
const char *FormatBool(bool value);

// Single-precision truncation toward zero, saturating at the int32 range (NaN gives 0).
int32_t TruncToInt32(float value);
int64_t TruncToInt64(float value);

}  // namespace valuetext
