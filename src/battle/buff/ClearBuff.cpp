/*
 * Has the controller remove one id after another at the start; without a controller nothing is
 * ended.
 */
#include "battle/buff/ClearBuff.h"

#include "battle/buff/BuffController.h"
#include "data/ClearBuffModel.h"

void ClearBuff::OnStart() {
    BaseBuff::OnStart();
    if (!buffController)
        return;
    for (int cleared : static_cast<const ClearBuffModel &>(*model).clearBuffIDList)
        buffController->RemoveBuff(cleared);
}
