#pragma once

#include <cstdint>

class AttributeBuff;
class AttributeBuffItem;

// One application of an attribute buff: its record item and the amount. A one-shot item is
// applied once until a recovery clears its mark.
class AttributeItem {
public:
    // The amount from the item.
    void OnStart();
    // Calculate, then SendMessage.
    void OnDeal();
    // Applies the item to the carrier (hit points, maximum hit points or a combat attribute).
    void Calculate();
    // Refreshes the carrier's bar after a hit-point change (the argument is not read).
    void SendMessage(int64_t lastHP);
    // Undoes one application when the item recovers.
    void recover();

    // The owning buff (which owns this item).
    AttributeBuff *attributeBuff = nullptr;
    const AttributeBuffItem *attributeBuffItem = nullptr;
    bool isFinish = false;
    int itemValue = 0;
};
