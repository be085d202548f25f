// Where the files of tests/data are at run time.

#pragma once

#include "engine/data/content.h"

inline std::filesystem::path TestData(const std::filesystem::path& relative)
{
    return (ShareFolder() / "../../test_data" / relative).lexically_normal();
}
