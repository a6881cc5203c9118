#pragma once

#include <string>
#include <string_view>
#include <vector>

class ConfigFields;

// Base of every configuration row. A row class has one public field per column, named as the
// column; its field table (Fields) converts cell texts by the field's type. Columns without a
// field and cells that do not parse are logged as errors and skipped; the rest of the row is
// still filled.
class ConfigBaseData {
public:
    virtual ~ConfigBaseData() = default;

    // Sets the field named key from the cell text; false (logged) when there is no such field or
    // the text does not parse.
    virtual bool setValue(std::string_view key, std::string_view value);
    // Fills the row from the column names and the cells of one line: empty cells keep the
    // constructor value, and a cell longer than two characters between double quotes loses them.
    virtual void initObject(const std::vector<std::string> &as0, const std::vector<std::string> &as1);

    // The 1-based line and the file of the table the row was read from (0 and "" when not read
    // from a table).
    int sourceLine = 0;
    std::string sourceFile;

protected:
    virtual const ConfigFields &Fields() const = 0;
    // The row class's name, for error lines.
    virtual const char *ClassName() const = 0;
};
