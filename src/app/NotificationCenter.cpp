/*
 * Keeps a pointer to a list of view-action classes, and on OnInit creates the registry and has it
 * register that list's actions on this bus.
 */
#include "app/NotificationCenter.h"

#include "app/BaseViewAction.h"
#include "app/SubTypeHelper.h"
#include "engine/core/Log.h"

NotificationCenter::NotificationCenter(UIManagerLookup uiManager)
    : NotificationCenter(SubTypeHelper::GetAllSubTypes<BaseViewAction>(), std::move(uiManager)) {}

NotificationCenter::NotificationCenter(const engine::ClassRegistry<BaseViewAction> &actionTypes,
                                       UIManagerLookup uiManager)
    : _actionTypes(&actionTypes), _uiManagerLookup(std::move(uiManager)) {}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::OnInit() {
    if (_uiRegister) {
        engine::Log::Error("NotificationCenter initialised twice; the second call is ignored");
        return;
    }
    // Stored before the registration starts, so UIRegister already returns the registry while
    // RegisterViewActions runs.
    _uiRegister = std::make_unique<UIActionRegister>(*this, _uiManagerLookup);
    _uiRegister->RegisterViewActions(*_actionTypes);
}
