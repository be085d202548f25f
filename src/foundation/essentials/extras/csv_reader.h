// Tables of comma-separated values.

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorrel::Essentials::CSVReader {

/// The first of these that the field reads as, once the quotes at its ends and its backslashes are removed.
using Value = std::variant<int32_t, float, std::string>;
using Row = std::map<std::string, Value>;

/// `file` is the table's text, whose first line names the columns. A comma inside double quotes does not separate.
std::vector<Row> Read(std::string_view file);

} // namespace Quorrel::Essentials::CSVReader
