/*
 * Turns a notification into work on one screen, using a table of rows matched by name.
 * HandleNotification finds the row and passes it to Handle, which checks the payload, stops at
 * placeholders, then shows, hides or simply looks up the view according to the row's kind. Run
 * makes the final call into the row's typed handler. The boolean result travels back up and is
 * stored per name in _answered, which Answered and the static ScreenAnswered read later.
 */
#include "app/ScreenViewAction.h"

#include "app/NotificationCenter.h"
#include "app/NotificationData.h"
#include "engine/core/Log.h"

// Rows keep string_views, so the characters behind the names must outlive the action; string
// literals do.
std::vector<ScreenViewAction::Row> ScreenViewAction::Placeholder(std::initializer_list<std::string_view> names) {
    std::vector<Row> rows;
    for (std::string_view name : names)
        rows.push_back({name, NotificationKind::Other, nullptr, true, {}});
    return rows;
}

ScreenViewAction::ScreenViewAction(std::string_view viewName, std::vector<Row> rows,
                                   const NotificationVocabulary &vocabulary)
    : _viewName(viewName), _rows(std::move(rows)), _vocabulary(vocabulary) {}

std::vector<std::string> ScreenViewAction::ListNotificationString() {
    std::vector<std::string> names;
    for (const Row &row : _rows)
        names.emplace_back(row.name);
    return names;
}

// Linear search in table order: if two rows share a name, the first wins and the second is never
// reached.
const ScreenViewAction::Row *ScreenViewAction::FindRow(std::string_view name) const {
    for (const Row &row : _rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

void ScreenViewAction::HandleNotification(const NotificationData &notification) {
    const Row *row = FindRow(notification.Name());
    if (!row)
        return;
    // Cleared first, so a query made while the handler is still running reads false, not the
    // result of an earlier send.
    _answered[notification.Name()] = false;
    bool ran = Handle(*row, notification);
    // Written after the handling: a nested send of the same name inside it does not count.
    _answered[notification.Name()] = ran;
}

bool ScreenViewAction::Handle(const Row &row, const NotificationData &notification) {
    const NotificationEntry *entry = _vocabulary.Find(row.name);
    if (!entry) {
        engine::Log::Error(ActionName() + ": " + notification.Name() + " has no payload in the vocabulary; dropped");
        return false;
    }
    // The payload check precedes the placeholder test, so a misfit sent to an unbuilt screen logs
    // the payload error and not the placeholder warning.
    if (!NotificationVocabulary::CheckPayload(notification, *entry))
        return false;
    if (row.placeholder) {
        engine::Log::Warning(ActionName() + ": screen not built yet, " + notification.Name() + " dropped");
        return false;
    }
    switch (row.kind) {
    case NotificationKind::Open: {
        ShowThroughViewManager(_viewName);
        // Looked up only after the show request, so that a view bound during it is found.
        engine::Component *view = ViewComponent();
        if (!view) {
            LogViewNotCreated(_viewName, notification.Name());
            return false;
        }
        return Run(row, *view, notification);
    }
    case NotificationKind::Close: {
        if (!GetUIManager())
            return false;
        CloseView(_viewName);
        engine::Component *view = ViewComponent();
        // With a UI manager present, a close counts as answered even without a handler or a bound
        // view; it is false only when the handler rejects the view's class.
        return !row.handler || !view || Run(row, *view, notification);
    }
    case NotificationKind::Other:
        // Kept: a non-opening name before the view was ever created is ignored.
        if (engine::Component *view = ViewComponent())
            return Run(row, *view, notification);
        if (!row.noViewError.empty())
            engine::Log::Error(std::string(row.noViewError));
        return false;
    }
    return false;
}

bool ScreenViewAction::Run(const Row &row, engine::Component &view, const NotificationData &notification) {
    // A row without a handler has nothing left to do and counts as answered.
    if (!row.handler)
        return true;
    if (!row.handler(view, notification)) {
        engine::Log::Error(ActionName() + ": the view bound for " + notification.Name() + " is not a " + _viewName);
        return false;
    }
    return true;
}

bool ScreenViewAction::IsBuilt(std::string_view name) const {
    const Row *row = FindRow(name);
    return row && !row->placeholder;
}

bool ScreenViewAction::Answered(std::string_view name) const {
    auto it = _answered.find(name);
    return it != _answered.end() && it->second;
}

// Goes from name to action through the game's vocabulary, whatever vocabulary the action itself
// was given. A bus that is not a NotificationCenter, or an action that is not a ScreenViewAction,
// gives false.
bool ScreenViewAction::ScreenAnswered(const NotificationManager *bus, std::string_view name) {
    const auto *center = dynamic_cast<const NotificationCenter *>(bus);
    const NotificationEntry *entry = NotificationVocabulary::Game().Find(name);
    if (!center || !center->UIRegister() || !entry)
        return false;
    const auto *action = dynamic_cast<const ScreenViewAction *>(center->UIRegister()->GetAction(entry->action));
    return action && action->Answered(name);
}
