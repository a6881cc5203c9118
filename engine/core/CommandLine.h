#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One option the program accepts: "--name VALUE" when it takes a value, else "--name".
struct CommandLineOption {
    std::string name;
    std::string valueName;
    std::string help;
};

// Parses "--name value" and "--flag" arguments against a list of known options.
class CommandLine {
public:
    explicit CommandLine(std::vector<CommandLineOption> options) : _options(std::move(options)) {}

    // False (with error() set) on an unknown option or a missing value.
    bool Parse(int argc, const char *const *argv);
    const std::string &error() const { return _error; }

    bool Has(std::string_view name) const { return _values.count(std::string(name)) != 0; }
    std::optional<std::string> Value(std::string_view name) const;
    // The value as an integer; nullopt (with error set) when it is not one.
    std::optional<long long> IntValue(std::string_view name);

    std::string Usage(std::string_view program) const;

private:
    std::vector<CommandLineOption> _options;
    std::map<std::string, std::string> _values;
    std::string _error;
};

}  // namespace engine
