/*
 * Ties each component type to a string equal to its class name and binds one field, msgText;
 * changing a string breaks the scene data that uses it.
 */
#include "platform/platformComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "platform/MessagePushManager.h"
#include "platform/ShareManager.h"
#include "platform/SocialExample.h"
#include "platform/TakePhotoCom.h"

void RegisterPlatformComponents(engine::ComponentRegistry &registry) {
    registry.Register<SocialExample>("SocialExample");
    registry.Register<ShareManager>("ShareManager").Field("msgText", &ShareManager::msgText);
    registry.Register<MessagePushManager>("MessagePushManager");
    registry.Register<TakePhotoCom>("TakePhotoCom");
}
