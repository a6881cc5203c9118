#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/BaseViewAction.h"
#include "app/NotificationVocabulary.h"

class NotificationManager;

// The action of one screen written as rows {name, kind, handler(view, payload)}; every screen's
// action derives from it. The base applies the handling rules the screens share:
// - the payload is checked against the vocabulary first; one that does not fit is logged (one
//   line) and nothing else happens;
// - an opening shows the view with UIManager::ShowPersistentView(view, false) and runs the entry
//   operation every time, also on a view already shown (which is not brought in again);
// - a closing hides the view, then runs its handler (the view's Close) where the row has one;
// - any other name runs on the bound view, and is ignored before the view exists (logged where the
//   row names an error line).
// A name whose screen is not built yet is a placeholder row: it logs one warning
// ("<Action>: screen not built yet, <name> dropped") and touches nothing.
class ScreenViewAction : public BaseViewAction {
public:
    // Returns false when the bound view is not the screen's view class.
    using Handler = std::function<bool(engine::Component &view, const NotificationData &notification)>;
    struct Row {
        std::string_view name;
        NotificationKind kind = NotificationKind::Other;
        Handler handler;
        bool placeholder = false;
        // Logged as an error when a non-opening name arrives before the view exists.
        std::string_view noViewError;
    };

    template <class V>
    static Row Open(std::string_view name, std::function<void(V &, const NotificationData &)> entry) {
        return {name, NotificationKind::Open, Typed<V>(std::move(entry)), false, {}};
    }
    static Row Close(std::string_view name) { return {name, NotificationKind::Close, nullptr, false, {}}; }
    template <class V>
    static Row Close(std::string_view name, std::function<void(V &, const NotificationData &)> afterHide) {
        return {name, NotificationKind::Close, Typed<V>(std::move(afterHide)), false, {}};
    }
    template <class V>
    static Row Other(std::string_view name, std::function<void(V &, const NotificationData &)> operation) {
        return {name, NotificationKind::Other, Typed<V>(std::move(operation)), false, {}};
    }
    // The same, with an error line for a name that comes before the view.
    template <class V>
    static Row Other(std::string_view name, std::function<void(V &, const NotificationData &)> operation,
                     std::string_view noViewError) {
        Row row = Other<V>(name, std::move(operation));
        row.noViewError = noViewError;
        return row;
    }
    static std::vector<Row> Placeholder(std::initializer_list<std::string_view> names);

    // viewName: the view's class and template name ("PauseView"). The vocabulary gives the
    // payloads (the game's unless a test passes its own; it must outlive the action).
    ScreenViewAction(std::string_view viewName, std::vector<Row> rows,
                     const NotificationVocabulary &vocabulary = NotificationVocabulary::Game());

    void HandleNotification(const NotificationData &notification) final;
    std::vector<std::string> ListNotificationString() final;

    const std::string &ViewName() const { return _viewName; }
    // True when the action has a row for the name that is not a placeholder's.
    bool IsBuilt(std::string_view name) const;
    // True when the last notification of that name reached a built screen and its handling ran:
    // false for a placeholder, a payload that did not fit, a view that could not be shown, or a
    // non-opening name before the view existed.
    bool Answered(std::string_view name) const;
    // The same, asked of the action that observes the name on the game's bus (false when none).
    // The battle flow uses it to resume a pause that no screen will end.
    static bool ScreenAnswered(const NotificationManager *bus, std::string_view name);

private:
    template <class V> static Handler Typed(std::function<void(V &, const NotificationData &)> fn) {
        return [fn = std::move(fn)](engine::Component &view, const NotificationData &notification) {
            V *typed = dynamic_cast<V *>(&view);
            if (typed && fn)
                fn(*typed, notification);
            return typed != nullptr;
        };
    }
    const Row *FindRow(std::string_view name) const;
    bool Handle(const Row &row, const NotificationData &notification);
    bool Run(const Row &row, engine::Component &view, const NotificationData &notification);

    std::string _viewName;
    std::vector<Row> _rows;
    const NotificationVocabulary &_vocabulary;
    std::map<std::string, bool, std::less<>> _answered;
};
