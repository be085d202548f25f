// Small tuples of numbers, which people write as "1 2" and files store as records.

#pragma once

#include "engine/data/fields.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

inline namespace Engine {

/// Reads numbers with blanks between them. Fails unless there are as many as one of `counts` says.
std::vector<float> ReadNumberList(Fields& fields, std::initializer_list<size_t> counts);

void VisitNumberRecord(Fields& fields, std::initializer_list<std::pair<std::string_view, float*>> members);

} // namespace Engine
