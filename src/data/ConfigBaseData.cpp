/*
 * Turns a row's text cells into typed fields. initObject pairs names with cells by position and
 * hands each non-empty one to setValue, which converts it through the class's field table and logs
 * what fails.
 */
#include "data/ConfigBaseData.h"

#include "data/ConfigFields.h"
#include "data/valuetext.h"
#include "engine/core/Log.h"

bool ConfigBaseData::setValue(std::string_view key, std::string_view value) {
    std::string error;
    const ConfigFields::Setter *setter = Fields().Find(key);
    if (!setter)
        error = "the row has no field of that name";
    else if ((*setter)(*this, value, error))
        return true;
    std::string where;
    if (!sourceFile.empty())
        where = " (" + sourceFile + (sourceLine > 0 ? ", line " + std::to_string(sourceLine) : std::string()) + ")";
    else if (sourceLine > 0)
        where = " (line " + std::to_string(sourceLine) + ")";
    // A NUL or control byte in the cell would cut or break the line.
    engine::Log::Error(std::string(ClassName()) + ", " + valuetext::Printable(key) + ", " +
                       valuetext::Printable(value) + "-------" + error + where);
    return false;
}

void ConfigBaseData::initObject(const std::vector<std::string> &as0, const std::vector<std::string> &as1) {
    // The shorter list ends the loop, so names beyond the last cell keep their defaults.
    for (size_t k = 0; k < as1.size() && k < as0.size(); ++k) {
        std::string_view cell = as1[k];
        if (cell.empty())
            continue;
        // The cell "" has only two characters and stays as it is, while "ab" becomes ab.
        if (cell.size() > 2 && cell.front() == '"' && cell.back() == '"')
            cell = cell.substr(1, cell.size() - 2);
        setValue(as0[k], cell);
    }
}
