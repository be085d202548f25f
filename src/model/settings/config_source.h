// The way to the game store's configuration record, for the layers below the store.

#pragma once

#include "engine/core/service.h"

namespace Brevanto::Sudoku {

struct ConfigData;

/// Offered for as long as the store exists.
class ConfigSource : public Service<ConfigSource> {
public:
    virtual ConfigData& Config() = 0;
};

} // namespace Brevanto::Sudoku
