/*
 * Tests two text lookups that share the static state of DataStr. getLocalString takes its texts
 * from a JSON file in the engine's asset directory, by language code with English as the second
 * choice; getString walks a dictionary installed through initData, using dotted keys. The tests
 * also fix what comes back when a file, a key or a placeholder text is absent, which differs
 * between the functions. State is reset around each test, so a dictionary or language source does
 * not leak into the next.
 */
#include <gtest/gtest.h>

#include "data/DataStr.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

// The languages are uneven on purpose of the lookups below: "only_en" exists in English alone, and
// "ok" differs in each of the three, so the returned text tells which language was used.
constexpr const char *kStrings = R"({"root": {
  "en": {"ok": "OK", "hello": "Hello {0}, {1}!", "only_en": "English only"},
  "fr": {"ok": "D'accord"},
  "zh_CN": {"ok": "确定"}
}})";

class DataStrTest : public testing::Test {
protected:
    void SetUp() override { DataStr::Reset(); }
    // Reset is followed by removing the language source, which is a function installed by
    // UseLanguage and would otherwise stay in force for later tests.
    void TearDown() override {
        DataStr::Reset();
        DataStr::SetAppLanguageSource(nullptr);
    }
    void UseLanguage(std::string code) {
        // The code is captured by value, because the function is called after UseLanguage has
        // returned and its parameter is gone.
        DataStr::SetAppLanguageSource([code] { return code; });
    }
    test::TestEngine t;
};

TEST_F(DataStrTest, LooksUpTheAppLanguageThenEnglish) {
    t.assetDir().Write("Localization/LocalizationStrings.json", kStrings);
    // The prefix "@_" marks a key found neither in the app's language nor in English. A language
    // absent from the file, such as "tr", is no error and goes straight to English.
    struct Row {
        const char *name;
        const char *language;
        const char *key;
        const char *text;
    } rows[] = {
        {"own language", "fr", "ok", "D'accord"},
        {"english fallback", "fr", "only_en", "English only"},
        {"english itself", "en", "ok", "OK"},
        {"missing in english too", "en", "nowhere", "@_nowhere"},
        {"unknown language", "tr", "ok", "OK"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UseLanguage(row.language);
        EXPECT_EQ(DataStr::getLocalString(row.key), row.text);
    }
    // Without a language source the code is that of an empty settings store.
    DataStr::SetAppLanguageSource(nullptr);
    // With an empty settings store the text comes from the "zh_CN" table, not from English.
    EXPECT_EQ(DataStr::getLocalString("ok"), "确定");
}

TEST_F(DataStrTest, PlaceholdersAreFilledFromTheGivenTexts) {
    t.assetDir().Write("Localization/LocalizationStrings.json", kStrings);
    UseLanguage("en");
    EXPECT_EQ(DataStr::getLocalString("hello", {"Ann", "Bo"}), "Hello Ann, Bo!");
    // An absent text leaves its placeholder standing in getLocalString, while formatString on the
    // next line writes "null" in its place.
    EXPECT_EQ(DataStr::getLocalString("hello", {std::nullopt, "Bo"}), "Hello {0}, Bo!");
    EXPECT_EQ(DataStr::formatString("{0}-{1}-{0}", {"a", std::nullopt}), "a-null-a");
}

TEST_F(DataStrTest, AMissingStringFileGivesTheKeyAndIsTriedAgain) {
    engine::LogCapture log;
    // Without a file the bare key comes back, not the "@_" form used for a key missing from a
    // loaded file. The failure is not kept either: once the file exists, the next call reads it.
    EXPECT_EQ(DataStr::getLocalString("ok"), "ok");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "fuck, I can not get local string files: Localization/LocalizationStrings"));
    t.assetDir().Write("Localization/LocalizationStrings.json", kStrings);
    UseLanguage("en");
    EXPECT_EQ(DataStr::getLocalString("ok"), "OK");
}

TEST_F(DataStrTest, AFileWithoutRootMarksEveryKeyMissing) {
    t.assetDir().Write("Localization/LocalizationStrings.json", R"({"en": {"ok": "OK"}})");
    UseLanguage("en");
    EXPECT_EQ(DataStr::getLocalString("ok"), "@_ok");
}

TEST_F(DataStrTest, DottedKeysWalkTheInstalledDictionary) {
    EXPECT_EQ(DataStr::getString("a.b"), "@_a.b");
    EXPECT_FALSE(DataStr::IsInitialized());
    DataStr::initData(nlohmann::json::parse(R"({"a": "top", "menu": {"start": "Start", "none": null, "n": 5}})"));
    EXPECT_TRUE(DataStr::IsInitialized());
    // The walk ends at the first text it meets, so "a.b" gives "top" although "a" has no children.
    // A key that stops at an object, a null or a number counts as missing, and the tip tells these
    // cases apart.
    struct Row {
        const char *key;
        const char *text;
        const char *tip;
    } rows[] = {
        {"a.b", "top", "key: a.b\tvalue: top"},
        {"menu.start", "Start", "key: menu.start\tvalue: Start"},
        {"menu", "@_menu", "key: menu\tvalue: not match"},
        {"menu.none", "@_menu.none", "key: menu.none\tvalue: null "},
        {"menu.n", "@_menu.n", "key: menu.n\tvalue: unknown object "},
        {"menu.gone", "@_menu.gone", "key: menu.gone\tvalue: not match"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(DataStr::getString(row.key), row.text);
        // The tip describes the latest getString call, so it must be read before another lookup.
        // The trailing spaces in some expected tips are part of the text.
        EXPECT_EQ(DataStr::instance().tip(), row.tip);
    }
    EXPECT_EQ(DataStr::getStringWithSymbol("menu.start", "!"), "Start!");
}

TEST_F(DataStrTest, AbsentTextsAreSkippedWithAWarning) {
    DataStr::initData(nlohmann::json::parse(R"({"t": "{0} and {1}"})"));
    engine::LogCapture log;
    // An absent text is left out and the later ones move up: "x" fills {0} and {1} stays unfilled.
    EXPECT_EQ(DataStr::getString("t", {std::nullopt, "x"}), "x and {1}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "getString var[0]  is null!"));
}

}  // namespace
