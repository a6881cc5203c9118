/*
 * Pins down the token text format shared by the data readers and writers: values end in a comma,
 * marks such as braces do not. StringBuffer is both the writer and the reader, valuetext converts
 * single numbers, and tokenlists builds counted lists on top of them. Running out of text is not
 * an error and gives empty values, while a malformed token, count or mark puts the stream in a
 * failed state that later reads cannot leave. Many checks write a text and feed it to a second
 * buffer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "data/StringBuffer.h"
#include "data/tokenlists.h"
#include "data/valuetext.h"

namespace {

TEST(StringBufferTest, ReadsTokensByTheWriterRules) {
    {
        // The empty token between the two commas counts as a token and reads as 0, so the 7 keeps
        // its place.
        StringBuffer sb("12,,7,");
        EXPECT_EQ(sb.GetInt(), 12);
        EXPECT_EQ(sb.GetInt(), 0);
        EXPECT_EQ(sb.GetInt(), 7);
    }
    {
        // Letter case and surrounding spaces do not matter for booleans.
        StringBuffer sb("True,false, TRUE ,");
        EXPECT_TRUE(sb.GetBool());
        EXPECT_FALSE(sb.GetBool());
        EXPECT_TRUE(sb.GetBool());
    }
    {
        StringBuffer writer;
        writer.SetString("");
        StringBuffer sb(writer.GetData());
        // An empty string is written as a lone comma; without it, the tokens that follow would
        // move up by one.
        EXPECT_EQ(writer.GetData(), ",");
        EXPECT_EQ(sb.GetString(), "");
    }
    EXPECT_FALSE(StringBuffer("").failed());
}

TEST(StringBufferTest, ReadsAtTheEndYieldEmptyValuesAndConsumeNothing) {
    // A token needs its closing comma, so "5" is not one yet. It stays in the buffer, and the
    // reads return empty values without failing the stream.
    StringBuffer sb("5");
    EXPECT_EQ(sb.GetInt(), 0);
    EXPECT_EQ(sb.GetFloat(), 0.0f);
    EXPECT_FALSE(sb.GetBool());
    EXPECT_EQ(sb.GetString(), "");
    EXPECT_EQ(sb.GetData(), "5");
    EXPECT_FALSE(sb.failed());
}

TEST(StringBufferTest, WritesMarksAndValues) {
    StringBuffer sb;
    sb.SetInt(3);
    sb.SetMark("{");
    sb.SetMark("[");
    sb.SetFloat(0.5f);
    sb.SetMark("]");
    sb.SetMark("}");
    // The commas belong to 3 and 0.5; the four marks add none, which is why no comma stands
    // between a bracket and a brace.
    EXPECT_EQ(sb.GetData(), "3,{[0.5,]}");
}

TEST(StringBufferTest, FloatsUseSevenSignificantDigitsWithoutLocale) {
    // The rows mark where the notation changes: 0.0001 is written plainly but 0.00001 becomes
    // 1E-05, and 1234567 is plain while ten million becomes 1E+07. Exponents have a capital E, a
    // sign and two digits.
    struct Row {
        const char *name;
        float value;
        const char *text;
    } rows[] = {
        {"half", 0.5f, "0.5"},         {"one point three", 1.3f, "1.3"}, {"integral", 12.0f, "12"},
        {"small", 1e-05f, "1E-05"},    {"large", 1e+07f, "1E+07"},       {"negative", -2.25f, "-2.25"},
        {"ten thousandth", 0.0001f, "0.0001"}, {"seven digits", 1234567.0f, "1234567"},
        {"zero", 0.0f, "0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(valuetext::FormatFloat(row.value), row.text);
        float back = 0.0f;
        ASSERT_TRUE(valuetext::ParseFloat(row.text, back));
        // Exact equality works for these values, but seven digits cannot restore every float; that
        // takes up to nine.
        EXPECT_EQ(back, row.value);
    }
    float value = 0.0f;
    // A decimal comma would clash with the token separator. As in the next check, the number must
    // fill the whole text, so a leftover tail is refused.
    EXPECT_FALSE(valuetext::ParseFloat("0,5", value));
    EXPECT_FALSE(valuetext::ParseFloat("1.5x", value));
}

// NaN or infinity in a speed or cooldown would spread through every sum it enters.
TEST(StringBufferTest, NonFiniteNumbersAreRefusedAndFailTheStream) {
    const char *rows[] = {"nan", "NaN", "-nan", "nan(1)", "inf", "+inf", "-INF", "infinity", "-Infinity", "1e39"};
    for (const char *text : rows) {
        SCOPED_TRACE(text);
        // Starting at 7 shows that a refused parse leaves the output argument untouched.
        float f = 7.0f;
        double d = 7.0;
        EXPECT_FALSE(valuetext::ParseFloat(text, f));
        EXPECT_EQ(f, 7.0f);
        // This value is above the largest float, about 3.4e38, but well within a double, so only
        // the float parser refuses it.
        if (std::string_view(text) != "1e39") {
            EXPECT_FALSE(valuetext::ParseDouble(text, d));
            EXPECT_EQ(d, 7.0);
        }
        StringBuffer sb(std::string(text) + ",");
        EXPECT_EQ(sb.GetFloat(), 0.0f);
        EXPECT_TRUE(sb.failed());
        EXPECT_NE(sb.failure().find("is not a number"), std::string::npos) << sb.failure();
    }
    double big = 0.0;
    EXPECT_TRUE(valuetext::ParseDouble("1e39", big));
    EXPECT_EQ(big, 1e39);
}

TEST(StringBufferTest, MarkedAndPlainListsRoundTrip) {
    StringBuffer sb;
    tokenlists::WriteMarkedInts(sb, {5, 6});
    tokenlists::WriteMarkedInts(sb, {});
    tokenlists::WritePlainInts(sb, {7, 8});
    // The marked form wraps the list in braces and the items in brackets, and an empty list still
    // writes its count and braces. The plain form is the count followed by the values.
    EXPECT_EQ(sb.GetData(), "2,{[5,][6,]}0,{}2,7,8,");
    StringBuffer reader(sb.GetData());
    EXPECT_EQ(tokenlists::ReadMarkedInts(reader), (std::vector<int>{5, 6}));
    EXPECT_EQ(tokenlists::ReadMarkedInts(reader), (std::vector<int>{}));
    EXPECT_EQ(tokenlists::ReadPlainInts(reader), (std::vector<int>{7, 8}));
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.remaining(), 0u);
}

// A corrupt count must end the read, not loop or allocate until memory runs out.
TEST(StringBufferTest, BadTokensCountsAndMarksFailTheStream) {
    struct Row {
        const char *name;
        const char *text;
        const char *failure;
    } rows[] = {
        {"not an int", "abc,1,", "\"abc\" is not an integer"},
        {"overflowing int", "99999999999,", "is not an integer"},
        {"negative count", "-1,{}", "count -1 cannot be right"},
        {"count beyond the text", "2000000000,{[1,]}", "count 2000000000 cannot be right"},
        {"missing mark", "1,[5,]}", "\"{\" is expected"},
        {"truncated list", "2,{[5,]", "\"[\" is missing at the end"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StringBuffer sb(row.text);
        std::vector<int> values = tokenlists::ReadMarkedInts(sb);
        EXPECT_TRUE(sb.failed());
        EXPECT_NE(sb.failure().find(row.failure), std::string::npos) << sb.failure();
        // A list cut short may hold what was read before the fault: "2,{[5,]" can yield the 5
        // before the second "[" is found missing. Callers must look at failed(), not at the size.
        EXPECT_LE(values.size(), 1u);
        // Once failed, every read is empty and consumes nothing.
        std::string left = sb.GetData();
        EXPECT_EQ(sb.GetInt(), 0);
        EXPECT_EQ(sb.GetString(), "");
        EXPECT_EQ(sb.GetData(), left);
    }
}

TEST(StringBufferTest, IntegersParseWithSignsAndSpacesOnly) {
    int32_t v = 0;
    EXPECT_TRUE(valuetext::ParseInt32(" +42 ", v));
    EXPECT_EQ(v, 42);
    // The lowest value is accepted, although its digits without the sign would overflow; the same
    // digits as a positive number are refused.
    EXPECT_TRUE(valuetext::ParseInt32("-2147483648", v));
    EXPECT_EQ(v, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(valuetext::ParseInt32("2147483648", v));
    EXPECT_FALSE(valuetext::ParseInt32("1.0", v));
    EXPECT_FALSE(valuetext::ParseInt32("+-1", v));
    EXPECT_FALSE(valuetext::ParseInt32("", v));
    // Truncation goes toward zero, so 104.99999 gives 104 and -4.5 gives -4. A value beyond the
    // range, such as 3e10, is held at the limit, where a plain C++ cast would be undefined.
    EXPECT_EQ(valuetext::TruncToInt32(104.99999f), 104);
    EXPECT_EQ(valuetext::TruncToInt32(-4.5f), -4);
    EXPECT_EQ(valuetext::TruncToInt32(3e10f), std::numeric_limits<int32_t>::max());
}

}  // namespace
