/*
 * Checks how a text script becomes a list of advertising outcomes and how the ads option chooses a
 * service. The parser either returns the whole list or refuses it with a single log line naming
 * the path. The option is handled in two steps: the value gives a factory or nothing, and calling
 * the factory creates the service. A script that cannot be used still gives a factory, but the
 * service it makes is the offline one and an error is logged. Both tests are tables, with a log
 * capture per row so that messages do not mix.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/OfflineRewardedVideoService.h"
#include "platform/RewardedVideoService.h"
#include "platform/ScriptedRewardedVideoService.h"
#include "platform/SimulatedRewardedVideoService.h"
#include "platform/adsOption.h"
#include "support/TestEngine.h"

namespace {

using O = AdOutcome;

TEST(ScriptedRewardedVideoServiceTest, AScriptIsABoundedListOfOutcomesAndAnythingElseIsRefusedWithItsPath) {
    std::string tooMany = "[";
    // Running up to and including the limit gives one entry too many, 1001 against a limit of
    // 1000. The entries themselves are valid, so the count is the only ground for refusal.
    for (size_t i = 0; i <= ScriptedRewardedVideoService::kMaxScriptEntries; ++i)
        tooMany += std::string(i ? "," : "") + "\"fail\"";
    tooMany += "]";
    struct Row {
        const char *name;
        std::string text;
        // No value means refused, which differs from an empty list: "[]" is accepted and gives a
        // script with no outcomes.
        std::optional<std::vector<AdOutcome>> script;
        // The complete message expected, or null when the parser must stay silent.
        const char *line;
    };
    const Row rows[] = {
        {"every outcome", R"(["fail", "filled", "completed", "closed early"])",
         std::vector<AdOutcome>{O::Fail, O::Filled, O::Completed, O::ClosedEarly}, nullptr},
        {"empty", "[]", std::vector<AdOutcome>{}, nullptr},
        {"not JSON", "fail, completed", std::nullopt, "Ads script refused, not a JSON list: ads.json"},
        {"not a list", R"({"outcomes": ["fail"]})", std::nullopt, "Ads script refused, not a JSON list: ads.json"},
        {"an unknown outcome", R"(["fail", "skipped"])", std::nullopt,
         "Ads script refused, entry 2 is not \"fail\", \"filled\", \"completed\" or \"closed early\": ads.json"},
        {"a number", R"([1])", std::nullopt,
         "Ads script refused, entry 1 is not \"fail\", \"filled\", \"completed\" or \"closed early\": ads.json"},
        {"too many", tooMany, std::nullopt, "Ads script refused, more than 1000 entries: ads.json"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        engine::LogCapture log;
        // The text is passed in directly and no file is opened; the second argument is the path
        // that ends the refusal line.
        EXPECT_EQ(ScriptedRewardedVideoService::ParseScript(row.text, "ads.json"), row.script);
        if (row.line) {
            // Exactly one line is allowed, and the assertion also protects the access to entry 0
            // below.
            ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
            EXPECT_EQ(log.Entries()[0].message, row.line);
        } else {
            EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
        }
    }
}

TEST(ScriptedRewardedVideoServiceTest, TheAdsOptionPicksTheService) {
    test::TempDir dir;
    const std::string good = dir.Write("good.json", R"(["completed"])").string();
    const std::string bad = dir.Write("bad.json", R"(["maybe"])").string();
    // One byte over the limit, 65537 spaces. Blank text is not JSON either, so the expected
    // message also shows that the size is judged first.
    const std::string huge =
        dir.Write("huge.json", std::string(ScriptedRewardedVideoService::kMaxScriptBytes + 1, ' ')).string();
    const std::string missing = (dir.path() / "missing.json").string();
    struct Row {
        std::string value;
        // Tells whether the option value is understood at all. A value naming a broken or missing
        // script counts as understood, while "script:" with no path does not.
        bool accepted;
        const char *kind; // "offline", "simulated", "scripted"
        // Part of the error expected in the log; empty means that no error may be logged.
        std::string line;
    };
    const Row rows[] = {
        {"off", true, "offline", {}},
        {"simulated", true, "simulated", {}},
        {"script:" + good, true, "scripted", {}},
        {"script:" + bad, true, "offline", "Ads script refused, entry 1 is not"},
        {"script:" + missing, true, "offline", "Ads script refused, it cannot be read: " + missing},
        {"script:" + huge, true, "offline", "Ads script refused, larger than 65536 bytes: " + huge},
        {"script:", false, nullptr, {}},
        {"on", false, nullptr, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        engine::LogCapture log;
        std::optional<AdsManager::ServiceFactory> factory = adsoption::FactoryFor(row.value, false);
        // Has to stop the test on a mismatch, as the factory is dereferenced below.
        ASSERT_EQ(factory.has_value(), row.accepted);
        if (!row.accepted)
            continue;
        // The capture is still active here, so errors count whether they are logged while choosing
        // the factory or while making the service.
        std::unique_ptr<RewardedVideoService> service = (*factory)();
        ASSERT_NE(service, nullptr);
        // Looks at the real type behind the interface. The last label turns an unexpected type
        // into a readable mismatch.
        const std::string kind = dynamic_cast<OfflineRewardedVideoService *>(service.get())     ? "offline"
                                 : dynamic_cast<SimulatedRewardedVideoService *>(service.get()) ? "simulated"
                                 : dynamic_cast<ScriptedRewardedVideoService *>(service.get())  ? "scripted"
                                                                                                : "other";
        EXPECT_EQ(kind, row.kind);
        if (row.line.empty())
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
        else
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.line)) << log.Dump();
    }
}

} // namespace
