// The vocabulary between the screens and the battle code: every name constant reaches exactly the
// action the table names, and a payload that does not fit is logged and skipped before any
// handler runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/NotificationCenter.h"
#include "app/NotificationVocabulary.h"
#include "app/ScreenViewAction.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/TestEngine.h"
#include "support/payloadSamples.h"

namespace {

using G = GlobalUIVariables;

// Every constant of GlobalUIVariables.
const std::vector<std::string_view> &AllConstants() {
    // Built on the first call and shared afterwards. The list is kept by hand, so a new constant
    // has to be added here and the expected counts in the test below adjusted with it.
    static const std::vector<std::string_view> names = {G::OpenSwitchZhujueViewAction,
                                                        G::CloseSwitchZhujueViewAction,
                                                        G::SwitchZhujueResetContent,
                                                        G::OpenSwitchCareerViewAction,
                                                        G::CloseSwitchCareerViewAction,
                                                        G::SwitchCareerResetContent,
                                                        G::OpenTeachMoveView,
                                                        G::CloseTeachMoveView,
                                                        G::HideHand,
                                                        G::OpenLoadingView,
                                                        G::LoadingProgress,
                                                        G::ShowHintTip,
                                                        G::ShowHintTipWithIcon,
                                                        G::OpenJingshiViewAction,
                                                        G::CloseJingshiView,
                                                        G::SetJingshiValue,
                                                        G::SetBoValue,
                                                        G::DropJinbi,
                                                        G::DropZuanshi,
                                                        G::DropXunzhang,
                                                        G::DropTianfushi,
                                                        G::ShowNextSpawnBtn,
                                                        G::HideNextSpawnBtn,
                                                        G::BossWarning,
                                                        G::OpenShuijingSkillView,
                                                        G::CloseShuijingSkillView,
                                                        G::ResetShuijingValue,
                                                        G::SetShuijingSkillContent,
                                                        G::OpenArmControlView,
                                                        G::SetArmBtnCDState,
                                                        G::ResetSkillBtn,
                                                        G::SetSkillBtnLock,
                                                        G::ZhujueDead,
                                                        G::ZhujueNewTeach,
                                                        G::ZhujueNewTeachFinish,
                                                        G::CurveNewTeach,
                                                        G::CurveNewTeachFinish,
                                                        G::OpenSwitchCareerNewTeachView,
                                                        G::CloseSwitchCareerNewTeachView,
                                                        G::OpenSwitchCareerSniperNewTeachView,
                                                        G::CloseSwitchCareerSniperNewTeachView,
                                                        G::OpenSwitchCareerLierenNewTeachView,
                                                        G::CloseSwitchCareerLierenNewTeachView,
                                                        G::OpenPauseView,
                                                        G::ClosePauseView,
                                                        G::OpenSkillControlView,
                                                        G::SetSkillBtnCDState,
                                                        G::UpdateBloodArticleNum,
                                                        G::UpdateSkillIds,
                                                        G::OpenEntityTipView,
                                                        G::OpenStoryView,
                                                        G::CloseStoryView,
                                                        G::OpenStrategyTipsView,
                                                        G::OpenEnterView,
                                                        G::CloseEnterView,
                                                        G::OpenGameView,
                                                        G::CloseGameView,
                                                        G::RefreshGameView,
                                                        G::RefreshGameViewZuanshi,
                                                        G::CloseLevelContainer,
                                                        G::FirstEnter,
                                                        G::WatchVideo,
                                                        G::VideoDurationTick,
                                                        G::ShowVideoBtn,
                                                        G::HideVideoBtn,
                                                        G::OpenWinView,
                                                        G::OpenLoseView,
                                                        G::OpenAwardView,
                                                        G::CloseAwardView,
                                                        G::OpenNewAwardView,
                                                        G::CloseNewAwardView,
                                                        G::OpenZuanshiEffectView,
                                                        G::CloseZuanshiEffectView,
                                                        G::OpenShopView,
                                                        G::CloseShopView,
                                                        G::ResetShopValue,
                                                        G::OpenTianfuBaoxiang,
                                                        G::OpenXunzhangBaoxiang,
                                                        G::OpenJinbiBaoxiang,
                                                        G::OpenZuanshiBaoxiang,
                                                        G::OpenSettingView,
                                                        G::ResetSettingZuanshi,
                                                        G::OpenLanguageView,
                                                        G::OpenCharView,
                                                        G::CloseCharView,
                                                        G::CloseCharTips,
                                                        G::OpenCharShowView,
                                                        G::CloseCharShowView,
                                                        G::OpenTalentView,
                                                        G::CloseTalentView,
                                                        G::RefreshTalentZuanshi,
                                                        G::RefreshMoneng,
                                                        G::OpenTaskView,
                                                        G::CloseTaskView,
                                                        G::TaskShowRecieveValue,
                                                        G::OpenBaikeView,
                                                        G::CloseBaikeView,
                                                        G::OpenCharacterBaikeView,
                                                        G::CloseCharacterBaikeView,
                                                        G::ShowCharacterBaikeInfo,
                                                        G::OpenEnemyBaikeView,
                                                        G::CloseEnemyBaikeView,
                                                        G::ShowEnemyBaikeInfo,
                                                        G::EnemyPage,
                                                        G::OpenCharacterView,
                                                        G::CloseCharacterView,
                                                        G::emptyMessage,
                                                        G::OpenJoystick,
                                                        G::SetJoystickActiveState,
                                                        G::PurchaseItem};
    return names;
}

// These four constants have no row in the table and no observer. They account for the difference
// between the 110 constants and the 106 table entries.
const std::set<std::string_view> kUnobserved = {G::emptyMessage, G::OpenJoystick, G::SetJoystickActiveState,
                                                G::PurchaseItem};

// Walks the constants and checks three things against each other: the table row, the number of
// observers on the bus and the list of names the action itself announces. A constant added in one
// place but not the others fails here.
TEST(NotificationVocabularyTest, EveryObservedConstantReachesExactlyTheActionOfItsRow) {
    const NotificationVocabulary &vocabulary = NotificationVocabulary::Game();
    // The sizes are checked first, since the loop can see only the constants in the list. A
    // mismatch here points at the list or the table before single names are looked at.
    ASSERT_EQ(AllConstants().size(), 110u);
    EXPECT_EQ(vocabulary.Entries().size(), 106u);

    NotificationCenter bus;
    // OnInit has to come first: the register and the observers examined below are set up by it.
    bus.OnInit();
    ASSERT_NE(bus.UIRegister(), nullptr);
    EXPECT_EQ(bus.UIRegister()->Count(), 34u);
    std::set<std::string_view> actionsSeen;
    for (std::string_view name : AllConstants()) {
        SCOPED_TRACE(std::string(name));
        const NotificationEntry *entry = vocabulary.Find(name);
        // For these names the absence is the expected result. The table must not know them, nobody
        // may observe them, and sending one has to log the error for an unknown name.
        if (kUnobserved.count(name)) {
            EXPECT_EQ(entry, nullptr);
            EXPECT_EQ(bus.ObserverCount(name), 0u);
            engine::LogCapture log;
            bus.SendNotification(name);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GlobalUIVariable : '" + std::string(name) + "'"));
            // The remaining checks need a table row, which these names do not have.
            continue;
        }
        // An assertion rather than an expectation, because the lines below read through the
        // pointer.
        ASSERT_NE(entry, nullptr);
        // Exactly one observer, since a second action on the same name would react to the same
        // message as well.
        EXPECT_EQ(bus.ObserverCount(name), 1u);
        BaseViewAction *action = bus.UIRegister()->GetAction(entry->action);
        ASSERT_NE(action, nullptr) << entry->action;
        std::vector<std::string> observed = action->ListNotificationString();
        // Counting rather than searching also catches an action that lists the same name twice.
        EXPECT_EQ(std::count(observed.begin(), observed.end(), std::string(name)), 1);
        actionsSeen.insert(entry->action);
    }
    // The register holds 34 actions, and the rows have named 34 different ones, so no action is
    // left without a constant that reaches it.
    EXPECT_EQ(actionsSeen.size(), 34u) << "every action observes a name of the table";
}

// The close message of this tutorial travels under a value that differs from its constant's
// identifier by one letter. The constant, the table, the action and the bus must agree on that
// value, so changing it in one place alone would leave the tutorial unable to close.
TEST(NotificationVocabularyTest, TheSniperTutorialClosesOnTheMisspeltName) {
    NotificationCenter bus;
    bus.OnInit();
    EXPECT_EQ(G::CloseSwitchCareerSniperNewTeachView, "ClostSwitchCareerSniperNewTeachView");
    const NotificationEntry *entry = NotificationVocabulary::Game().Find("ClostSwitchCareerSniperNewTeachView");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->action, "SwitchCareerSniperNewTeachViewAction");
    EXPECT_EQ(entry->kind, NotificationKind::Close);
    // The name spelt like the identifier must have no observer. Otherwise two names would close
    // the same view.
    EXPECT_EQ(bus.ObserverCount("CloseSwitchCareerSniperNewTeachView"), 0u);

    BaseViewAction *sniper = bus.UIRegister()->GetAction("SwitchCareerSniperNewTeachViewAction");
    ASSERT_NE(sniper, nullptr);
    std::vector<std::string> observed = sniper->ListNotificationString();
    EXPECT_NE(std::find(observed.begin(), observed.end(), "ClostSwitchCareerSniperNewTeachView"), observed.end());
    engine::LogCapture log;
    bus.SendNotification(G::CloseSwitchCareerSniperNewTeachView);
    // The first send uses the constant and finds its observer, while this one uses the
    // identifier's spelling and does not. One matching line is therefore expected, and the last
    // check shows which send caused it.
    bus.SendNotification("CloseSwitchCareerSniperNewTeachView");
    // Counts just the lines with this phrase, so anything else logged while the action handles the
    // first send does not disturb the result.
    EXPECT_EQ(log.CountContaining("is not exist in GlobalUIVariable"), 1) << log.Dump();
    EXPECT_TRUE(log.Contains("GlobalUIVariable : 'CloseSwitchCareerSniperNewTeachView'"));
}

// Builds a slot for a plain value type. The class name and the check function stay empty because
// they matter for object slots, where the type alone does not say which class is meant.
PayloadSlot Slot(PayloadType type) {
    return PayloadSlot{type, {}, nullptr, false};
}

// A component the test actions are bound to, in place of a screen's view.
class PayloadView : public engine::Component {};

// An action over a vocabulary of its own; each row's handler reads its payload with the typed
// reader and counts.
class PayloadAction : public ScreenViewAction {
public:
    // Hands the rows and a vocabulary chosen by the test to the base class, so payload rules can
    // be tried out without touching the game's own table.
    PayloadAction(std::vector<Row> rows, const NotificationVocabulary &vocabulary)
        : ScreenViewAction("PayloadView", std::move(rows), vocabulary) {}
};

// Everything needed to send a message to one test action: an engine, a bus, the registered action
// and a view bound to it. Tests send through the bus and then look at the action or at what its
// handlers recorded.
struct Bound {
    explicit Bound(std::vector<ScreenViewAction::Row> rows, const NotificationVocabulary &vocabulary) {
        // The register used further down is reached through the bus, so the bus is initialised
        // before the action is added.
        bus.OnInit();
        auto owned = std::make_unique<PayloadAction>(std::move(rows), vocabulary);
        // The plain pointer is taken before the move, since the unique_ptr is null afterwards. The
        // register owns the action from then on, so this pointer must not be deleted or used after
        // the bus is gone.
        action = owned.get();
        // The registered name is the same one the test vocabulary writes into its entries.
        bus.UIRegister()->BaseActionListAdd(std::move(owned), "PayloadViewAction");
        engine::GameObject *obj = te.scene().CreateObject("PayloadView");
        // Handlers receive a PayloadView, so a real component has to be attached before the first
        // message is sent.
        action->SetViewComponent(obj->AddComponent<PayloadView>());
    }
    // Members are built in the order written and destroyed in reverse. The engine therefore exists
    // before the bus and outlives it.
    test::TestEngine te;
    // Has to stand above the bus, whose initialiser uses it. Being empty, it keeps the game's own
    // actions out, and the test action is the one under examination.
    engine::ClassRegistry<BaseViewAction> noActions;
    NotificationCenter bus{noActions, {}};
    PayloadAction *action = nullptr;
};

// Each row describes one payload type with a value that fits, a value that does not and the exact
// line the latter must log. Every row gets its own message name and handler counter, so a wrong
// delivery can be traced to its type.
TEST(NotificationVocabularyTest, APayloadOfTheWrongTypeOrTooShortIsLoggedAndNoHandlerRuns) {
    // Two components of unrelated classes: the first satisfies the object slot, the second is a
    // valid object of the wrong class.
    CharacterEntity character;
    PayloadView notACharacter;
    struct Row {
        const char *name;
        PayloadSlot slot;
        std::any good;
        std::any bad;
        const char *line; // the line of the bad value
    };
    // An object payload is checked in two ways: it must be an object, and this function must
    // accept it. The dynamic_cast looks at the real class, so a PayloadView is refused although it
    // is a component too. The text "CharacterEntity" is what the log line shows as the expected
    // type.
    const PayloadSlot characterSlot{
        PayloadType::Object, "CharacterEntity",
        [](const engine::Component &c) { return dynamic_cast<const CharacterEntity *>(&c) != nullptr; }, false};
    // Types must match exactly and nothing is converted: 1 does not pass for a bool, 3.0f for an
    // int, or the double 1.5 for a float. The literal "hint" is a C string and is refused where
    // std::string is expected. Types without a name of their own in the log, such as Vector2,
    // appear as "another type". An empty any and a boxed null pointer are both reported as null.
    const Row rows[] = {
        {"T.bool", Slot(PayloadType::Bool), true, 1, "T.bool: argument 0 is int, expected bool"},
        {"T.int", Slot(PayloadType::Int), 3, 3.0f, "T.int: argument 0 is float, expected int"},
        {"T.float", Slot(PayloadType::Float), 1.5f, 1.5, "T.float: argument 0 is double, expected float"},
        {"T.position", Slot(PayloadType::Position), engine::Vector3(1, 2, 3), engine::Vector2(1, 2),
         "T.position: argument 0 is another type, expected world position"},
        {"T.string", Slot(PayloadType::String), std::string("hint"), "hint",
         "T.string: argument 0 is C string, expected string"},
        {"T.intList", Slot(PayloadType::IntList), std::vector<int>{1}, std::vector<float>{1.0f},
         "T.intList: argument 0 is another type, expected List<int>"},
        {"T.stringList", Slot(PayloadType::StringList), std::vector<std::string>{"a"}, std::vector<int>{1},
         "T.stringList: argument 0 is List<int>, expected List<string>"},
        {"T.story", Slot(PayloadType::StoryItems), std::vector<StoryItem>{{}}, std::vector<std::string>{"line"},
         "T.story: argument 0 is List<string>, expected List<StoryItem>"},
        {"T.callback", Slot(PayloadType::Callback), std::function<void()>([] {}), std::any(),
         "T.callback: argument 0 is null, expected callback"},
        {"T.object", characterSlot, BoxObject(&character), BoxObject(&notACharacter),
         "T.object: argument 0 is object, expected CharacterEntity"},
        {"T.nullObject", characterSlot, BoxObject(&character), BoxObject(nullptr),
         "T.nullObject: argument 0 is null, expected CharacterEntity"},
    };
    std::vector<NotificationEntry> entries;
    for (const Row &row : rows)
        entries.push_back({row.name, "PayloadViewAction", NotificationKind::Other, {row.slot}});
    // Declared before the Bound object below, so it is still alive for as long as the action may
    // consult it.
    NotificationVocabulary vocabulary(entries);
    // One counter per row, sized in advance. The handlers refer to this vector, so it must not go
    // out of scope before they do.
    std::vector<int> handled(std::size(rows), 0);
    std::vector<ScreenViewAction::Row> actionRows;
    // The index is captured by value because the loop variable no longer exists when the messages
    // are sent.
    for (size_t i = 0; i < std::size(rows); ++i)
        actionRows.push_back(ScreenViewAction::Other<PayloadView>(
            rows[i].name, [&handled, i](PayloadView &, const NotificationData &) { ++handled[i]; }));
    Bound b(std::move(actionRows), vocabulary);

    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.name);
        engine::LogCapture log;
        // The fitting value goes first, which proves that the handler is connected. Without that,
        // a handler that never ran would also satisfy the checks on the bad values.
        b.bus.SendNotification(row.name, NotificationArgs{row.good});
        EXPECT_EQ(handled[i], 1);
        EXPECT_TRUE(b.action->Answered(row.name));
        EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();

        // Emptied so that the count of two below covers just the next two sends.
        log.Clear();
        // The first of these sends carries the wrong type, the second no arguments at all. Both
        // must be stopped before the handler, so the counter stays at 1.
        b.bus.SendNotification(row.name, NotificationArgs{row.bad});
        b.bus.SendNotification(row.name);
        EXPECT_EQ(handled[i], 1) << "no handler runs for a payload that does not fit";
        // It was true after the good value, so this shows that the answer follows the latest send
        // and does not stick.
        EXPECT_FALSE(b.action->Answered(row.name));
        ASSERT_EQ(log.Entries().size(), 2u) << log.Dump();
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message, row.line);
        // Without arguments, the line says "missing" instead of naming a type. For object slots
        // the expected part is the class name held by the slot, and for the other types it is the
        // general type name.
        EXPECT_EQ(log.Entries()[1].message,
                  std::string(row.name) + ": argument 0 is missing, expected " +
                      std::string(row.slot.type == PayloadType::Object ? "CharacterEntity"
                                                                       : payload::TypeName(row.slot.type)));
    }
}

// The message with an icon takes two required values followed by two optional ones. Leaving the
// optional ones out gives defaults, but a value that is present has to be of the right type, and
// the payload may not be longer than four.
TEST(NotificationVocabularyTest, OptionalTrailingArgumentsTakeTheirDefaults) {
    struct Hint {
        std::string icon, value, title;
        bool rawImage = false;
    };
    std::vector<Hint> hints;
    // The two required reads give pointers that may be null, and the two optional reads give an
    // optional. A hint is stored only when all four are usable, so the size of the list tells
    // whether the handler ran to its end. The defaults are an empty title and true for the raw
    // image.
    auto read = [&hints](PayloadView &, const NotificationData &n) {
        const std::string *icon = n.Read<std::string>(0);
        const std::string *value = n.Read<std::string>(1);
        std::optional<std::string> title = n.ReadOr<std::string>(2, "");
        std::optional<bool> raw = n.ReadOr<bool>(3, true);
        if (icon && value && title && raw)
            hints.push_back({*icon, *value, *title, *raw});
    };
    // Uses the game's own vocabulary, so what is tested is the real payload shape of this message
    // and not a copy made for the test.
    Bound b({ScreenViewAction::Other<PayloadView>(G::ShowHintTipWithIcon, read)}, NotificationVocabulary::Game());
    // Kept as std::string because the bare literals would be boxed as C strings and refused, as
    // the table of types above shows.
    const std::string icon = "jinbi", value = "+ 30";
    struct Row {
        const char *name;
        NotificationArgs args;
        bool shown;
        std::string title;
        bool rawImage;
        const char *line;
    };
    // With two values, the title becomes "" and the raw image true. With three, "Gold" is taken
    // and the raw image is still true. With four, false replaces the default. One value fails at
    // argument 1. The int 1 in place of the bool is refused instead of being swapped for the
    // default, and a fifth value fails the whole message although the first four fit.
    const Row rows[] = {
        {"two values: no title, a raw image", {icon, value}, true, "", true, nullptr},
        {"three: the title, a raw image", {icon, value, std::string("Gold")}, true, "Gold", true, nullptr},
        {"four: all given", {icon, value, std::string("Gold"), false}, true, "Gold", false, nullptr},
        {"one: too short", {icon}, false, "", false, "ShowHintTipWithIcon: argument 1 is missing, expected string"},
        {"a mistyped optional",
         {icon, value, std::string("Gold"), 1},
         false,
         "",
         false,
         "ShowHintTipWithIcon: argument 3 is int, expected bool"},
        {"five: too long",
         {icon, value, std::string("Gold"), false, 5},
         false,
         "",
         false,
         "ShowHintTipWithIcon: too many arguments, 5 for a payload of 4"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The handler adds to the same list for every row, so it is emptied first.
        hints.clear();
        engine::LogCapture log;
        b.bus.SendNotification(G::ShowHintTipWithIcon, row.args);
        // Asserted because the checks below read hints[0].
        ASSERT_EQ(hints.size(), row.shown ? 1u : 0u) << log.Dump();
        if (row.shown) {
            EXPECT_EQ(hints[0].icon, icon);
            EXPECT_EQ(hints[0].value, value);
            EXPECT_EQ(hints[0].title, row.title);
            EXPECT_EQ(hints[0].rawImage, row.rawImage);
            EXPECT_EQ(log.Entries().size(), 0u);
        } else {
            // A refused payload has to leave exactly one line: the first problem is reported and
            // nothing follows from it.
            ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
            EXPECT_EQ(log.Entries()[0].message, row.line);
        }
    }
}

// Calls the reader on a notification built by hand, without a bus or vocabulary, so the lines come
// from the reads themselves.
TEST(NotificationVocabularyTest, TheTypedReaderLogsOneLineForWhatDoesNotFit) {
    CharacterEntity character;
    PayloadView view;
    // Holds an int, an object of the wrong class and one of the right class, which lets the same
    // notification serve both the matching and the failing reads.
    NotificationData n("Probe", NotificationArgs{2, BoxObject(&view), BoxObject(&character)});
    engine::LogCapture log;
    ASSERT_NE(n.Read<int>(0), nullptr);
    EXPECT_EQ(*n.Read<int>(0), 2);
    // The result is the very object that was boxed, so the address is compared.
    EXPECT_EQ(n.ReadObject<CharacterEntity>(2, "CharacterEntity"), &character);
    // Reads that fit must be silent. Checking this here also means the three lines counted later
    // come from the failing reads.
    EXPECT_EQ(log.Entries().size(), 0u);

    // Three reads that cannot succeed: an int read as float, a view read as a character, and an
    // index past the three arguments. Each returns null and logs one line.
    EXPECT_EQ(n.Read<float>(0), nullptr);
    EXPECT_EQ(n.ReadObject<CharacterEntity>(1, "CharacterEntity"), nullptr);
    EXPECT_EQ(n.Read<int>(3), nullptr);
    EXPECT_EQ(n.ReadOr<int>(3, 9), std::optional<int>(9)) << "absent: the default, and no line";
    // Four reads came before this but three lines are expected, because ReadOr treats an absent
    // argument as normal and returns its default of 9. The entries are then compared in the order
    // of the reads.
    ASSERT_EQ(log.Entries().size(), 3u) << log.Dump();
    EXPECT_EQ(log.Entries()[0].message, "Probe: argument 0 is int, expected float");
    EXPECT_EQ(log.Entries()[1].message, "Probe: argument 1 is object, expected CharacterEntity");
    EXPECT_EQ(log.Entries()[2].message, "Probe: argument 3 is missing, expected int");
}

} // namespace
