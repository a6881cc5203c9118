/*
 * Serves two kinds of text lookup from one instance made on demand. getLocalString loads the
 * string file when first needed, keeps it, and searches the application language and then "en";
 * the language code is asked for on every search, so a change of language needs no reload.
 * getString walks a nested dictionary, which initData has to install first. The overloads with
 * variables fetch the text first and then fill its numbered placeholders through Replace. Reset
 * drops the texts and the dictionary but keeps the language source.
 */
#include "data/DataStr.h"
#include "data/dataPaths.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/jsonText.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

std::string Missing(std::string_view key) { return "@_" + std::string(key); }

}  // namespace

DataStr &DataStr::instance() {
    if (!_instance)
        _instance = std::make_unique<DataStr>();
    return *_instance;
}

void DataStr::Reset() { _instance.reset(); }

void DataStr::SetAppLanguageSource(std::function<std::string()> source) { _appLanguage = std::move(source); }

std::string DataStr::AppLanguage() { return _appLanguage ? _appLanguage() : std::string("zh_CN"); }

std::string DataStr::getLocalString(std::string_view key) { return instance().LocalString(key); }

std::string DataStr::getLocalString(std::string_view key, const Vars &vars) {
    std::string text = getLocalString(key);
    // Positions count absent elements too: with A, none, B the placeholders {0} and {2} are filled
    // and {1} stays in the text.
    for (size_t i = 0; i < vars.size(); ++i)
        if (vars[i])
            text = Replace(std::move(text), i, *vars[i]);
    return text;
}

std::string DataStr::LocalString(std::string_view key) {
    // Parsing happens once. The early returns in this block leave localStrings unset, so the next
    // lookup tries the file again.
    if (!localStrings) {
        engine::Engine *engine = engine::Engine::CurrentOrNull();
        std::shared_ptr<engine::TextAsset> asset;
        if (engine && engine->assets().Exists<engine::TextAsset>(datapaths::kStringFile))
            asset = engine->assets().Load<engine::TextAsset>(datapaths::kStringFile);
        if (!asset) {
            engine::Log::Info(std::string("fuck, I can not get local string files: ") + datapaths::kStringFile);
            return std::string(key);
        }
        nlohmann::json json = engine::ParseJsonText(asset->text(), "Localization strings", datapaths::kStringFile);
        if (json.is_discarded())
            return Missing(key);
        if (json.is_null()) {
            engine::Log::Error(std::string("Localization strings are not valid JSON: ") + datapaths::kStringFile);
            return Missing(key);
        }
        localStrings = DataLocalStrVO::FromJson(json);
    }
    if (!localStrings->root)
        return Missing(key);
    const auto &root = *localStrings->root;
    std::string code = AppLanguage();
    if (auto lang = root.find(code); lang != root.end())
        if (auto text = lang->second.find(std::string(key)); text != lang->second.end())
            return text->second;
    // Reached when the language is unknown and also when it merely lacks this key. For "en" itself
    // the same search has just failed, so it is not repeated.
    if (code != "en")
        if (auto lang = root.find("en"); lang != root.end())
            if (auto text = lang->second.find(std::string(key)); text != lang->second.end())
                return text->second;
    return Missing(key);
}

bool DataStr::IsInitialized() { return _instance && _instance->_inited; }

void DataStr::initData(nlohmann::json data) { instance()._initData(std::move(data)); }

void DataStr::_initData(nlohmann::json data) {
    dict = std::move(data);
    _inited = true;
}

std::string DataStr::getString(std::string_view key) {
    if (!_instance)
        return Missing(key);
    return _instance->DottedString(key);
}

// Descends one object per key part: for "a.b" it finds "a", steps into that object, then finds "b"
// from index 2 on. A text ends the walk at once; every other outcome returns the missing marker,
// and _tipCtx records the reason.
std::string DataStr::DottedString(std::string_view key) {
    std::string ending = "\tvalue: not match";
    // Without an installed object current stays null, so the loop is skipped and the lookup ends
    // as "not match".
    const nlohmann::json *current = _inited && dict.is_object() ? &dict : nullptr;
    size_t start = 0;
    while (current) {
        size_t dot = key.find('.', start);
        std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        auto it = current->find(part);
        if (it == current->end())
            break;
        if (it->is_null()) {
            ending = "\tvalue: null ";
            break;
        }
        if (it->is_string()) {
            std::string text = it->get<std::string>();
            _tipCtx = "key: " + std::string(key) + "\tvalue: " + text;
            return text;
        }
        if (!it->is_object()) {
            ending = "\tvalue: unknown object ";
            break;
        }
        // The key is used up but names an object, not a text, so the default ending applies.
        if (dot == std::string_view::npos)
            break;
        current = &*it;
        start = dot + 1;
    }
    _tipCtx = "key: " + std::string(key) + ending;
    return Missing(key);
}

std::string DataStr::getString(std::string_view key, const Vars &vars) {
    std::string text = getString(key);
    // Counts only the elements that are there, unlike getLocalString: A, none, B fills {0} with A
    // and {1} with B.
    size_t present = 0;
    for (const auto &var : vars) {
        if (!var) {
            engine::Log::Warning("getString var[" + std::to_string(present) + "]  is null!");
            continue;
        }
        text = Replace(std::move(text), present, *var);
        ++present;
    }
    return text;
}

std::string DataStr::getStringWithSymbol(std::string_view key, std::string_view s) {
    return getString(key) + std::string(s);
}

std::string DataStr::formatString(std::string_view str, const Vars &vars) {
    std::string text(str);
    for (size_t i = 0; i < vars.size(); ++i)
        text = Replace(std::move(text), i, vars[i] ? *vars[i] : std::string("null"));
    return text;
}

std::string DataStr::Replace(std::string text, size_t index, const std::string &value) {
    std::string placeholder = "{" + std::to_string(index) + "}";
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // cannot loop forever. Callers run one index after another, so a "{1}" brought in by the value
    // for {0} is still filled by the next pass.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
