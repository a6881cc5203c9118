#pragma once

// The layout of a popup: one OK button, or OK and Cancel.
enum class PopupView_Type { OK = 0, OK_CANCEL = 1 };

// The button that closed a popup, handed to its result callback. BUY_GOLD is never produced.
enum class CALLBACK_BUTTON { OK = 0, CANCEL = 1, CLOSE = 2, BUY_GOLD = 3 };
