/*
 * Tests general helpers for object trees, loosely typed lists and messages sent by name. The tree
 * tests share one small hierarchy with repeated names and an inactive branch, built afresh for
 * each test, so that search order and partial matches give different answers. The value tests feed
 * mixed lists and compare what is kept, skipped or refused. The message test registers component
 * methods and checks which receivers hear a broadcast and which arguments are turned down.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/UIUtil.h"
#include "core/Util.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/TestEngine.h"

namespace {

using Lattice::Util;

// Root
//   Header / Panel (first "Panel" depth-first) / Box (inactive) / Inner / Close
//   Panel / Close
//   Footer / CloseBtn
class UtilTest : public testing::Test {
protected:
    // A null parent makes a root object of the scene.
    engine::GameObject *Make(const char *name, engine::GameObject *parent) {
        return t.scene().CreateObject(name, parent ? parent->transform() : nullptr);
    }
    // Children are created in the order in which the searches should meet them, and the nested
    // calls create the parent first. Changing the order would change which "Panel" comes first.
    void SetUp() override {
        root = Make("Root", nullptr);
        panelA = Make("Panel", Make("Header", root));
        box = Make("Box", panelA);
        deepClose = Make("Close", Make("Inner", box));
        // Switched off so that the tests show that searches also look inside inactive objects.
        box->SetActive(false);
        panelB = Make("Panel", root);
        closeB = Make("Close", panelB);
        closeBtn = Make("CloseBtn", Make("Footer", root));
        other = Make("Other", nullptr);
    }
    test::TestEngine t;
    engine::GameObject *root = nullptr, *panelA = nullptr, *box = nullptr, *deepClose = nullptr;
    engine::GameObject *panelB = nullptr, *closeB = nullptr, *closeBtn = nullptr, *other = nullptr;
};

TEST_F(UtilTest, PathSearchRules) {
    struct Case {
        const char *name;
        engine::GameObject *found;
        engine::GameObject *expected;
    };
    // The lookups run while this table is built, and the loop only compares. For "Panel/Close"
    // from the root, the first Panel found is the one under Header, and Close is then searched at
    // any depth below it, so the result is deepClose although the other Panel has Close as a
    // direct child.
    const Case cases[] = {
        {"a segment searches the whole subtree, the first match depth-first",
         Util::GetObjectExactMatch(root, "Panel/Close"), deepClose},
        {"a start object with the first segment's name is that segment",
         Util::GetObjectExactMatch(panelA, "Panel/Close"), deepClose},
        {"the second panel is reached from itself", Util::GetObjectExactMatch(panelB, "Panel/Close"), closeB},
        {"two slashes in a row find nothing", Util::GetObjectExactMatch(root, "Panel//Close"), nullptr},
        {"a leading slash finds nothing", Util::GetObjectExactMatch(root, "/Panel"), nullptr},
        {"an empty path finds nothing", Util::GetObjectExactMatch(root, ""), nullptr},
        {"a missing segment finds nothing", Util::GetObjectExactMatch(root, "Panel/Missing"), nullptr},
        {"exact segments do not match by substring", Util::GetObjectExactMatch(root, "Footer/Close"), nullptr},
        {"without the exact flag a part of the name matches", Util::GetObject(root, "Btn"), closeBtn},
        {"with it only the whole name", Util::GetObject(root, "Btn", true), nullptr},
        {"the object itself is tested first", Util::GetObject(panelA, "Pan"), panelA},
        {"an empty name finds nothing", Util::GetObject(root, ""), nullptr},
        {"a root path without a slash finds nothing", Util::GetRootObjectExactMath(t.scene(), "Root"), nullptr},
        {"a slash and a root name find the root", Util::GetRootObjectExactMath(t.scene(), "/Other"), other},
        {"a root path goes on below the root",
         Util::GetRootObjectExactMath(t.scene(), "/Root/Footer/CloseBtn"), closeBtn},
        {"an unknown root finds nothing", Util::GetRootObjectExactMath(t.scene(), "/Nope"), nullptr},
        {"an empty segment after the root finds nothing",
         Util::GetRootObjectExactMath(t.scene(), "/Root//Footer"), nullptr},
        {"the nearest ancestor of that name", Util::Ascend("Panel", deepClose), panelA},
        {"no ancestor of that name", Util::Ascend("Footer", deepClose), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, c.expected);
    }
}

TEST_F(UtilTest, ListsAndPathsOfASubtree) {
    // Names match by substring here, so CloseBtn is in the list, and the order is depth-first.
    std::vector<engine::GameObject *> closes = Util::GetObjects(root, "Close");
    EXPECT_EQ(closes, (std::vector<engine::GameObject *>{deepClose, closeB, closeBtn}));
    // An empty name matches everything, the start object included: the panel and its Close make 2.
    // The single-object search treats an empty name as no match.
    EXPECT_EQ(Util::GetObjects(panelB, "").size(), 2u);
    EXPECT_TRUE(Util::GetObjects(nullptr, "").empty());
    // The two path helpers differ only in the leading slash for the same object; the second also
    // accepts null and gives a marker text.
    EXPECT_EQ(Util::GetSceneObjectPath(deepClose), "/Root/Header/Panel/Box/Inner/Close");
    EXPECT_EQ(UIUtil::GetFullNamePath(deepClose), "Root/Header/Panel/Box/Inner/Close");
    EXPECT_EQ(UIUtil::GetFullNamePath(nullptr), "<null>");
}

TEST_F(UtilTest, TreeEditsAndRecursiveSettings) {
    // Values other than the defaults, so the reset done by AddChild can be seen.
    other->transform()->SetPosition({5, 6, 7});
    other->transform()->SetLocalScale({2, 2, 2});
    Util::AddChild(panelB, other);
    EXPECT_EQ(other->transform()->parent(), panelB->transform());
    EXPECT_EQ(other->transform()->localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(other->transform()->localScale(), engine::Vector3::One());

    engine::LogCapture log;
    // Either missing argument is logged with the name of the one that is there, and the tree is
    // left as it was.
    Util::AddChild(nullptr, other);
    Util::AddChild(panelB, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AddChild: parent is missing. parent: child:Other"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AddChild: newChild is missing. parent:Panel child:"));
    EXPECT_EQ(other->transform()->parent(), panelB->transform());

    // Parent keeps the local values; SetChildIdentity resets them and hands down the layer.
    other->transform()->SetLocalPosition({1, 2, 3});
    Util::Parent(closeBtn, other);
    EXPECT_EQ(other->transform()->parent(), closeBtn->transform());
    EXPECT_EQ(other->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    // The layer is set on the new parent first. The check then looks two levels below box, which
    // shows that the layer goes down the whole subtree and not just to the moved object.
    panelB->SetLayer(5);
    Util::SetChildIdentity(panelB, box);
    EXPECT_EQ(box->transform()->parent(), panelB->transform());
    EXPECT_EQ(box->transform()->localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(deepClose->layer(), 5);

    // Box has been inactive since SetUp. An object is active in the hierarchy only if all its
    // ancestors are too, so this also confirms the objects between them.
    Util::SetActiveRecursive(box, true);
    EXPECT_TRUE(deepClose->activeInHierarchy());
    // Only the root's own layer is compared. It is already 0, so the call ends early and the
    // deeper objects keep 5; the plain version below writes to every level regardless.
    Util::SetLayerRecursiveCheckRoot(root, 0);
    EXPECT_EQ(deepClose->layer(), 5) << "the root already has the layer, so nothing changes";
    Util::SetLayerRecursive(root, 3);
    EXPECT_EQ(deepClose->layer(), 3);
}

TEST(UtilValuesTest, UntypedListsParseWhatTheyCan) {
    std::vector<std::any> list = {std::string(" 12 "), 3, std::any(), 2.5f, std::string("x"), true, std::string("+7"),
                                  std::string("-4"), std::string("99999999999")};
    // Text is trimmed and may carry a sign. The empty entry, the fraction, "x" and the bool are
    // skipped, not turned into 0, and 99999999999 is left out because it is above the int limit of
    // 2147483647.
    EXPECT_EQ(Util::GetIntArray(list), (std::vector<int>{12, 3, 7, -4}));
    // The float list takes the fraction and the large number as well, but still no bool.
    EXPECT_EQ(Util::GetFloatArray(list), (std::vector<float>{12.0f, 3.0f, 2.5f, 7.0f, -4.0f, 99999999999.0f}));

    // Entries are taken in pairs of key and value, and keys become text, so the number 2 is found
    // under "2". An empty list gives an empty table, while an odd length gives null and an error.
    auto table = Util::FromList({std::string("a"), 1, 2, std::string("b")});
    ASSERT_TRUE(table);
    EXPECT_EQ(std::any_cast<int>(table->at("a")), 1);
    EXPECT_EQ(std::any_cast<std::string>(table->at("2")), "b");
    EXPECT_TRUE(Util::FromList({})->empty());
    engine::LogCapture log;
    EXPECT_FALSE(Util::FromList({1, 2, 3}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "List must be even length!"));

    // The point is the centre of the rectangle: 10 - 4 / 2 = 8 and 20 - 6 / 2 = 17, with the size
    // kept.
    engine::Rect r = Util::RectFromPointSize({10, 20}, {4, 6});
    EXPECT_EQ(r, (engine::Rect{8, 17, 4, 6}));
}

class Host : public engine::Component {};

TEST(UtilSequenceTest, TimedCallbackWaitsGameTime) {
    test::TestEngine t;
    Host *host = t.scene().CreateObject("Main")->AddComponent<Host>();
    int calls = 0;
    // Half a second is 30 frames. The checks at 29 and 31 leave a frame on each side, and another
    // 60 show that the callback does not repeat.
    host->StartSequence(Util::TimedCallback([&calls] { ++calls; }, 0.5f));
    t.Frame(29);
    EXPECT_EQ(calls, 0);
    t.Frame(2);
    EXPECT_EQ(calls, 1);
    t.Frame(60);
    EXPECT_EQ(calls, 1);
}

// Records the messages it hears; LoudReceiver overrides one and inherits the other.
class Receiver : public engine::Component {
public:
    void Ping() { heard.push_back("Ping"); }
    // Multiplied by ten so that a lost fraction would show: 2.5 is heard as 25, but would be 20 if
    // cut to 2.
    void Take(float value) { heard.push_back("Take " + std::to_string(static_cast<int>(value * 10))); }
    void Count(int value) { heard.push_back("Count " + std::to_string(value)); }
    std::vector<std::string> heard;
};

class LoudReceiver : public Receiver {
public:
    // Ping is not virtual, so this one hides the inherited method. It is reached only through the
    // method registered for this type.
    void Ping() { heard.push_back("LoudPing"); }
};

TEST(UtilMessageTest, BroadcastReachesRegisteredMethodsOfActiveObjects) {
    test::TestEngine t;
    t.engine().components().Register<Receiver>("TestReceiver").Method("Ping", &Receiver::Ping)
        .Method("Take", &Receiver::Take).Method("Count", &Receiver::Count);
    // Naming Receiver as the base lets a broadcast find Take and Count for this type without
    // registering them again.
    t.engine().components().Register<LoudReceiver, Receiver>("TestLoudReceiver").Method("Ping", &LoudReceiver::Ping);
    Receiver *plain = t.scene().CreateObject("Plain")->AddComponent<Receiver>();
    engine::GameObject *hidden = t.scene().CreateObject("Hidden");
    // The object itself is active but its parent is not, so the broadcast has to look at the whole
    // hierarchy and not just the object's own flag.
    Receiver *inactive = t.scene().CreateObject("Child", hidden->transform())->AddComponent<Receiver>();
    hidden->SetActive(false);
    LoudReceiver *loud = t.scene().CreateObject("Loud")->AddComponent<LoudReceiver>();
    // This component type is not registered with the engine here, and the broadcast has to pass
    // over it without an error.
    t.scene().CreateObject("Bystander")->AddComponent<Host>();

    engine::LogCapture log;
    Util::BroadcastMessage("Ping");
    // The double fits the float parameter, and in the next call an int is widened to it. A name
    // that nobody has registered is no error.
    Util::BroadcastMessage("Take", 2.5);
    Util::BroadcastMessage("Take", 3);
    Util::BroadcastMessage("Nobody");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(plain->heard, (std::vector<std::string>{"Ping", "Take 25", "Take 30"}));
    EXPECT_EQ(loud->heard, (std::vector<std::string>{"LoudPing", "Take 25", "Take 30"}));
    EXPECT_TRUE(inactive->heard.empty());

    // Arguments that do not fit (a fraction for an int, a value for none, none for one) are refused
    // and named, never truncated or defaulted.
    Util::BroadcastMessage("Count", 2.5);
    Util::BroadcastMessage("Ping", 1);
    Util::BroadcastMessage("Take");
    EXPECT_EQ(plain->heard.size(), 3u);
    // Three refused broadcasts, each reported for the two active receivers, give 6 messages.
    // Nothing was called, so the list heard before keeps its three entries.
    EXPECT_EQ(log.CountContaining("does not take these arguments"), 6) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BroadcastMessage: Count on /Plain does not take these arguments"));
}

}  // namespace
