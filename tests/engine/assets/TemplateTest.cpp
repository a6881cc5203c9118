/*
 * Builds game objects from JSON templates and checks what ends up in their components. A test
 * component with one field of each supported kind is registered by the fixture; the tests then
 * write a template file, instantiate it and compare the fields, the references between objects and
 * the logged errors. References are paths inside a template, and they must point into the new
 * object whether it came from a file, from a live object or from a nested template. Wrong values
 * are expected to leave the field's default in place.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

// The values leave a gap at 1, so a lookup by position in the name table would turn "Loop" into 1
// instead of 2.
enum class Mode { Idle = 0, Loop = 2 };

// The initial values matter to the tests: a rejected value is recognised by the field still
// holding its default, such as 0 for count or Idle for mode.
class Target : public engine::Component {
public:
    float speed = 1.0f;
    int count = 0;
    uint8_t level = 0;
    int64_t big = 0;
    std::string label;
    bool flag = false;
    Mode mode = Mode::Idle;
    engine::Vector3 offset;
    engine::Color tint;
    engine::AnimationCurve curve;
    std::vector<int> numbers;
    // Not registered as a field, so a template cannot set it. It changes only in Awake.
    bool awokeWithLinks = false;
    engine::Handle<engine::GameObject> other;
    engine::Handle<engine::Transform> marker;
    engine::Handle<Target> peer;
    std::vector<engine::Handle<engine::GameObject>> list;

    // Records whether a reference was already bound at this moment. Binding after Awake would
    // leave the flag false even though the handles look right later.
    void Awake() override { awokeWithLinks = static_cast<bool>(other) || static_cast<bool>(peer); }
};

}  // namespace

// The specialization has to stand outside the unnamed namespace, because a template of engine can
// be specialized only from a namespace that encloses it. It also has to come before the
// registration of the mode field, which uses it.
template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<const char *, int> values[] = {{"Idle", 0}, {"Loop", 2}};
};

namespace {

class TemplateTest : public testing::Test {
protected:
    // The string given to each Field call is the key used in the JSON. Registration has to precede
    // instantiation, since an unregistered type or key is reported as unknown.
    void SetUp() override {
        t.engine()
            .components()
            .Register<Target>("Target")
            .Field("speed", &Target::speed)
            .Field("count", &Target::count)
            .Field("level", &Target::level)
            .Field("big", &Target::big)
            .Field("label", &Target::label)
            .Field("flag", &Target::flag)
            .Field("mode", &Target::mode)
            .Field("offset", &Target::offset)
            .Field("tint", &Target::tint)
            .Field("curve", &Target::curve)
            .Field("numbers", &Target::numbers)
            .Field("other", &Target::other)
            .Field("marker", &Target::marker)
            .Field("peer", &Target::peer)
            .Field("list", &Target::list);
    }
    // googletest creates a new fixture for each test, so files, registrations and objects do not
    // carry over.
    test::TestEngine t;
};

// Shared by several tests. The "ref" paths start at the template's root: "." is Body itself and
// "Socket/Head" goes two levels down. They name children that appear later in the text, so binding
// cannot finish while the components are being read.
constexpr const char *kBody = R"({
  "name": "Body",
  "layer": "Player",
  "components": [
    { "type": "Target", "fields": {
        "speed": 2.5, "count": 3, "label": "hero", "flag": true, "mode": "Loop",
        "offset": [1, 2, 3], "tint": "#FF000080", "curve": {"keys": [[0, 0, 0, 2], [1, 2, 2, 0]]},
        "numbers": [4, 5], "other": {"ref": "Socket/Head"}, "marker": {"ref": "Socket"},
        "peer": {"ref": "Child"}, "list": [{"ref": "."}, {"ref": "Child"}] } }
  ],
  "children": [
    { "name": "Socket", "transform": { "position": [0, 1, 0] },
      "children": [ { "name": "Head", "active": false } ] },
    { "name": "Child", "components": [ { "type": "Target", "enabled": false } ] }
  ]
})";

TEST_F(TemplateTest, FieldsAndInternalReferencesAreBoundBeforeAwake) {
    t.assetDir().Write("Go/body.json", kBody);
    engine::GameObject *go = t.engine().Instantiate("Go/body");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Body(Clone)");
    EXPECT_EQ(go->layer(), t.engine().layers().NameToLayer("Player"));
    auto *target = go->GetComponent<Target>();
    ASSERT_NE(target, nullptr);
    // True only if the handles were set before Awake ran.
    EXPECT_TRUE(target->awokeWithLinks);
    EXPECT_FLOAT_EQ(target->speed, 2.5f);
    EXPECT_EQ(target->count, 3);
    EXPECT_EQ(target->label, "hero");
    EXPECT_TRUE(target->flag);
    EXPECT_EQ(target->mode, Mode::Loop);
    EXPECT_EQ(target->offset, engine::Vector3(1, 2, 3));
    // The last two hex digits of the tint are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(target->tint.a, 128 / 255.0f, 1e-6);
    // The curve goes from 0 at time 0 to 2 at time 1 with matching slopes of 2, so it is a
    // straight line and gives 1 half-way.
    EXPECT_FLOAT_EQ(target->curve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(target->numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(target->other.Get(), go->transform()->Find("Socket/Head")->gameObject());
    // Head is inactive in the template, yet the reference is bound and the path lookup finds it.
    EXPECT_FALSE(target->other->activeSelf());
    EXPECT_EQ(target->marker.Get(), go->transform()->Find("Socket"));
    Target *childTarget = go->transform()->Find("Child")->gameObject()->GetComponent<Target>();
    EXPECT_EQ(target->peer.Get(), childTarget);
    // The peer is found although its component is disabled.
    EXPECT_FALSE(childTarget->enabled());
    ASSERT_EQ(target->list.size(), 2u);
    EXPECT_EQ(target->list[0].Get(), go);
}

TEST_F(TemplateTest, CopyOfALiveObjectRemapsReferencesIntoTheCopy) {
    t.assetDir().Write("Go/body.json", kBody);
    engine::GameObject *original = t.engine().Instantiate("Go/body");
    auto *source = original->GetComponent<Target>();
    // Differs from the 2.5 in the template, so the check on the copy shows that live values are
    // copied and the file is not read again.
    source->speed = 7.0f;
    engine::GameObject *outside = t.scene().CreateObject("outside");
    // Appended after the two references of the template, which makes it list[2] and the list three
    // long. It lies outside the copied tree, unlike the other two.
    source->list.push_back(outside);

    engine::GameObject *copy = t.engine().Instantiate(*original);
    // The suffix is added to the current name, so copying a clone gives it twice.
    EXPECT_EQ(copy->name(), "Body(Clone)(Clone)");
    auto *copied = copy->GetComponent<Target>();
    EXPECT_FLOAT_EQ(copied->speed, 7.0f);
    EXPECT_EQ(copied->other.Get(), copy->transform()->Find("Socket/Head")->gameObject());
    EXPECT_EQ(copied->peer.Get(), copy->transform()->Find("Child")->gameObject()->GetComponent<Target>());
    ASSERT_EQ(copied->list.size(), 3u);
    // The original's list[0] is its own root, so the copy's entry has to be the copy's root.
    EXPECT_EQ(copied->list[0].Get(), copy);
    // A reference outside the copied tree keeps pointing at the same object.
    EXPECT_EQ(copied->list[2].Get(), outside);
}

TEST_F(TemplateTest, NestedTemplatesAndOverrides) {
    t.assetDir().Write("Go/body.json", kBody);
    t.assetDir().Write("Go/holder.json", R"({"name": "Holder", "children": [
        {"template": "Go/body", "name": "Renamed", "active": false, "transform": {"position": [5, 0, 0]}}]})");
    engine::GameObject *holder = t.engine().Instantiate("Go/holder");
    // The name given beside "template" replaces Body, without a clone suffix. The lookup works
    // although the override also makes the object inactive.
    engine::Transform *nested = holder->transform()->Find("Renamed");
    ASSERT_NE(nested, nullptr);
    EXPECT_FALSE(nested->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(nested->localPosition().x, 5.0f);
    auto *target = nested->gameObject()->GetComponent<Target>();
    // References inside the nested template resolve against its own root.
    EXPECT_EQ(target->other.Get(), nested->Find("Socket/Head")->gameObject());
}

TEST_F(TemplateTest, BadTemplatesAreReportedAndSkipped) {
    struct Case {
        const char *name;
        const char *json;
        const char *message;
    };
    // These cases are valid JSON with one wrong part. The last template contains itself and is
    // ended by the nesting limit, not by running out of stack.
    const Case cases[] = {
        {"unknown type", R"({"name": "A", "components": [{"type": "Nope"}]})", "unknown component type Nope"},
        {"unknown field", R"({"name": "A", "components": [{"type": "Target", "fields": {"zz": 1}}]})",
         "unknown field zz"},
        {"wrong value", R"({"name": "A", "components": [{"type": "Target", "fields": {"speed": "fast"}}]})",
         "value does not fit"},
        {"missing reference", R"({"name": "A", "components": [{"type": "Target", "fields": {"other": {"ref": "X"}}}]})",
         "missing object X"},
        {"self nesting", R"({"name": "A", "children": [{"template": "Go/bad"}]})", "nesting too deep"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        t.assetDir().Write("Go/bad.json", c.json);
        // All cases reuse one path. The cached template of the previous case has to go first, or
        // Instantiate would build the old content instead of the file just written.
        t.engine().assets().UnloadUnused();
        engine::LogCapture log;
        engine::GameObject *go = t.engine().Instantiate("Go/bad");
        // A bad part costs only that part; the object itself is still created. Text that is not
        // JSON at all, tried after the loop, gives null.
        EXPECT_NE(go, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << log.Dump();
    }
    engine::LogCapture log;
    t.assetDir().Write("Go/broken.json", "{ not json");
    EXPECT_EQ(t.engine().Instantiate("Go/broken"), nullptr);
    EXPECT_TRUE(log.Contains("not valid JSON"));
}

// A fraction or an out-of-range number would truncate, wrap or be undefined in an integer field.
TEST_F(TemplateTest, IntegerFieldsTakeOnlyWholeNumbersInTheirRange) {
    struct Case {
        const char *name;
        const char *field;
        const char *value;
        bool fits;
    };
    // Several numbers would look valid after wrapping to 32 bits: 4294967297 becomes 1 and
    // 4294967298 becomes 2, which is Mode::Loop. For the bool, 4294967296 would wrap to 0 and read
    // as false. 9.2233720368547758e18 as a double is exactly 2^63, one above the largest int64.
    // The value 2.0 fits because its fraction is zero.
    const Case cases[] = {
        {"int above 32 bits", "count", "4294967297", false},
        {"int fraction", "count", "2.9", false},
        {"int just above the range", "count", "2147483648", false},
        {"int just below the range", "count", "-2147483649", false},
        {"int huge float", "count", "1e300", false},
        {"int whole float", "count", "2.0", true},
        {"int lowest", "count", "-2147483648", true},
        {"byte too large", "level", "256", false},
        {"byte negative", "level", "-1", false},
        {"byte highest", "level", "255", true},
        {"int64 beyond", "big", "9223372036854775808", false},
        {"int64 float at the edge", "big", "9.2233720368547758e18", false},
        {"int64 highest", "big", "9223372036854775807", true},
        {"enum above 32 bits", "mode", "4294967298", false},
        {"enum fraction", "mode", "2.5", false},
        {"list item fraction", "numbers", "[1, 2.5]", false},
        {"bool above 32 bits", "flag", "4294967296", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Field and value are pasted in as raw JSON, for example "count": 2.9, so the parser sees
        // the number in exactly the written form.
        t.assetDir().Write("Go/int.json",
                           std::string(R"({"name": "A", "components": [{"type": "Target", "fields": {")") + c.field +
                               "\": " + c.value + "}}]}");
        t.engine().assets().UnloadUnused();
        engine::LogCapture log;
        engine::GameObject *go = t.engine().Instantiate("Go/int");
        ASSERT_NE(go, nullptr);
        auto *target = go->GetComponent<Target>();
        ASSERT_NE(target, nullptr);
        std::string line = std::string("value does not fit the field of Target in field ") + c.field;
        // Checks both directions: the message must appear for a value that does not fit and must
        // be absent for one that does.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, line), !c.fits) << log.Dump();
        // One case sets one field, so every listed field must still hold its default. For [1, 2.5]
        // the list stays empty: the good first item is not kept when a later one fails.
        if (!c.fits) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
            EXPECT_EQ(target->count, 0);
            EXPECT_EQ(target->level, 0);
            EXPECT_EQ(target->big, 0);
            EXPECT_EQ(target->mode, Mode::Idle);
            EXPECT_TRUE(target->numbers.empty());
        }
        if (std::string_view(c.field) == "flag") {
            EXPECT_TRUE(target->flag) << "any non-zero number is true";
        }
    }
}

TEST_F(TemplateTest, ValidateNamesUnknownTypesAndFields) {
    t.assetDir().Write("Go/v.json", R"({"name": "A", "components": [{"type": "Nope"},
        {"type": "Target", "fields": {"zz": 1}}], "children": [{"name": "B", "components": [{"type": "Nope2"}]}]})");
    auto tpl = t.engine().assets().Load<engine::Template>("Go/v");
    ASSERT_TRUE(tpl);
    std::vector<std::string> problems;
    // Validation reads the template without building objects and goes on after a problem. The
    // three are Nope, the field zz and Nope2 in the child.
    EXPECT_EQ(tpl->Validate(t.engine().components(), &problems), 3);
    // The root's problems come first, so the child's is at index 2, with its place given as the
    // path A/B from the root.
    EXPECT_NE(problems[2].find("Nope2 at A/B"), std::string::npos) << problems[2];
}

}  // namespace
