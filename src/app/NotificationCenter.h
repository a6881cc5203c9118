#pragma once

#include <memory>

#include "app/NotificationManager.h"
#include "app/UIActionRegister.h"

// The bus the game creates: its OnInit creates the view-action registry, which creates every view
// action and registers the names each one observes. Main calls OnInit once at start-up, after
// MyGameManager and before EnemyTeamManager; sends before it find no observer and are logged.
class NotificationCenter : public NotificationManager {
public:
    // The game's view actions; the actions reach the view manager through uiManager.
    explicit NotificationCenter(UIManagerLookup uiManager = {});
    // An explicit list of view-action classes (tests); the list must outlive the bus.
    NotificationCenter(const engine::ClassRegistry<BaseViewAction> &actionTypes, UIManagerLookup uiManager);
    ~NotificationCenter() override;

    // Runs once; a second call is logged and ignored, since replacing the registry would leave
    // the bus holding observers that no longer exist.
    void OnInit() override;
    // Null until OnInit has run.
    UIActionRegister *UIRegister() const { return _uiRegister.get(); }

private:
    const engine::ClassRegistry<BaseViewAction> *_actionTypes = nullptr;
    UIManagerLookup _uiManagerLookup;
    std::unique_ptr<UIActionRegister> _uiRegister;
};
