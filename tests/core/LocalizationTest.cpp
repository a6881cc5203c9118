// The string file's language follows the display language, then "en", then "@_" + key; the
// localised-text component fills its text from it.
#include <gtest/gtest.h>

#include "battle/manager/LanguageManager.h"
#include "core/DUILocalize.h"
#include "core/SystemLanguage.h"
#include "data/DataStr.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only "en" has all three keys, while the other languages have just "a". Asking for "b" in
        // French therefore exercises the fallback, and "c" is in no language at all.
        t.assetDir().Write("Localization/LocalizationStrings.json",
                           R"({"root": {"en": {"a": "A-en", "b": "B-en", "n": "{0} of {1}"},
                                        "fr": {"a": "A-fr"}, "zt": {"a": "A-zt"}, "zh_CN": {"a": "A-zh"}}})");
        DataStr::Reset();
        SystemLanguage::Install();
    }
    void TearDown() override {
        LanguageManager::Language = saved;
        DataStr::Reset();
    }
    test::TestEngine t;
    // Language is static and outlives the fixture. The value is saved when the fixture is
    // constructed, before a test body changes it, and TearDown puts it back.
    LanguageType saved = LanguageManager::Language;
};

TEST_F(LocalizationTest, DisplayLanguageThenEnglishThenTheMarkedKey) {
    struct Row {
        const char *name;
        LanguageType language;
        const char *key;
        const char *text;
    };
    // Every text for "a" names its language, so a wrong choice of block shows in the result.
    // Korean has no block in the file and ends at "A-en".
    const Row rows[] = {
        {"french text", LanguageType::france, "a", "A-fr"},
        {"french falls back to english", LanguageType::france, "b", "B-en"},
        {"missing everywhere", LanguageType::france, "c", "@_c"},
        {"traditional chinese", LanguageType::fanwen, "a", "A-zt"},
        {"chinese", LanguageType::chinese, "a", "A-zh"},
        {"a language the file lacks", LanguageType::korea, "a", "A-en"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        LanguageManager::Language = row.language;
        EXPECT_EQ(DataStr::getLocalString(row.key), row.text);
    }
    LanguageManager::Language = LanguageType::france;
    // Stored only after the rows have run, because it overrides the display language: French has
    // its own "a", yet the English one is returned.
    t.engine().settings().SetString(SystemLanguage::APP_LANG, "en");
    EXPECT_EQ(DataStr::getLocalString("a"), "A-en") << "a stored app_language wins";
}

TEST_F(LocalizationTest, ComponentJoinsPrefixTextAndPostfixAndUpperCasesThem) {
    LanguageManager::Language = LanguageType::english;
    engine::GameObject *go = t.scene().CreateObject("Label");
    // The object stays inactive while its components are added and filled in, so the activation
    // below localises with the key and the other fields already set.
    go->SetActive(false);
    auto *text = go->AddComponent<engine::Text>();
    text->text = "authored";
    auto *localize = go->AddComponent<DUILocalize>();
    localize->key = "n";
    localize->prefix = "<";
    localize->postfix = ">";
    localize->ToUpper = true;
    // The entries fill {0} and {1} in order: "{0} of {1}" becomes "one of two", then gets its
    // prefix and postfix, and the whole is upper-cased to "<ONE OF TWO>".
    localize->replacement = {"one", "two"};
    go->SetActive(true);
    EXPECT_EQ(text->text, "<ONE OF TWO>");

    localize->key.clear();
    // Put back so that any write by OnLocalize would be visible.
    text->text = "authored";
    localize->OnLocalize(false);
    EXPECT_EQ(text->text, "authored") << "no key, no change";
    localize->key = "a";
    // The string file does have "a", so the unchanged text shows that this flag turns the lookup
    // away from it, and that a lookup without a result leaves the authored text alone.
    localize->bLocalString = false;
    localize->OnLocalize(false);
    EXPECT_EQ(text->text, "authored") << "the general table is not filled";
}

} // namespace
