#pragma once

#include <any>
#include <string>

// Text forms of boxed values (notification arguments, untyped lists). Numbers print as the
// shortest text that reads back to the same value, booleans as "True" / "False", an empty box as
// "null"; a value of any other type prints as "<object>".
std::string BoxedToString(const std::any &value);
