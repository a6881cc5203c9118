#pragma once

#include <memory>
#include <string>
#include <string_view>

class ConfigBaseData;

namespace engine {
class AssetStore;
}

// Base of the eight table loaders. A table is a tab-separated text asset: line 1 is not read,
// line 2 names the columns, every further line is one row. Bad lines are skipped with one
// warning naming the table, the 1-based line and the file; a row with fewer cells than there
// are columns is kept (trailing empty cells may be left out) and warned about the same way.
// Rows are filed by the table's own rule.
class ConfigLoader {
public:
    // Ends the warning about a short row (the content validator passes it on as a warning).
    static constexpr std::string_view kShortRowNote = "the missing cells keep their defaults";

    virtual ~ConfigLoader() = default;

    // Loads the table's asset and refills its rows. False, changing nothing, when the asset is
    // missing (one error line names its path).
    bool loadConfigData();
    bool loadConfigData(engine::AssetStore &store);
    // Parses a whole table text and files its rows (the containers are not emptied first). The
    // lines it logs name the asset path as the file.
    void initObjects(std::string_view s);

    virtual const char *AssetPath() const = 0;
    // The table's name in warnings.
    virtual const char *TableName() const = 0;
    // Empties the table's row containers.
    virtual void ClearRows() = 0;

protected:
    virtual std::unique_ptr<ConfigBaseData> CreateRow() const = 0;
    virtual void FileRow(std::unique_ptr<ConfigBaseData> row) = 0;

private:
    // source: the file named in the log lines.
    void ParseTable(std::string_view s, const std::string &source);
    void Warn(const std::string &source, size_t line, std::string_view reason) const;
};
