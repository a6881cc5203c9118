/*
 * Looks a key up in DataStr, wraps the text and writes it to the label on the same object. An
 * empty key, a general table not yet initialised or a missing label leaves everything as it was.
 */
#include "core/DUILocalize.h"

#include <cctype>

#include "data/DataStr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

DataStr::Vars ToVars(const std::vector<std::string> &values) {
    return DataStr::Vars(values.begin(), values.end());
}

} // namespace

void DUILocalize::OnLocalize(bool force) {
    (void)force;
    if (key.empty())
        return;
    std::string text;
    if (bLocalString) {
        text = !replacement.empty() ? DataStr::getLocalString(key, ToVars(replacement)) : DataStr::getLocalString(key);
    } else {
        if (!DataStr::IsInitialized())
            return;
        text = !replacement.empty() ? DataStr::getString(key, ToVars(replacement)) : DataStr::getString(key);
    }
    engine::Text *label = GetComponent<engine::Text>();
    if (!label)
        return;
    std::string result = prefix + text + postfix;
    // Works byte by byte over the whole result, so prefix and postfix are capitalised too.
    if (ToUpper)
        for (char &c : result)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    label->SetText(std::move(result));
}
