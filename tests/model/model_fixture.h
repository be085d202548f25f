// What the model's tests share: a device with no scene, and ways to play without a board.

#pragma once

#include "engine/data/json.h"
#include "foundation/essentials/save_file.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "model/sample_puzzle.h"
#include "model/settings/settings_data.h"
#include "support/test_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brevanto::Sudoku {

namespace SaveFile = Quorrel::Essentials::SaveFile;

class ModelTest : public testing::Test {
protected:
    static Json Stored(std::string_view name) { return Json::Parse(SaveFile::Read(SaveFile::PathOf(name)).value()); }
    static void Store(std::string_view name, const Json& json) { SaveFile::Write(SaveFile::PathOf(name), json.Dump()); }

    TestDevice Device;
    SettingsData Settings;
};

/// Writes the solution into the next `count` empty cells, as the board would.
inline void FillCells(SudokuPuzzle& puzzle, int count)
{
    puzzle.ProgressState = PuzzleProgressState::Playing;
    for (SudokuCell& cell : puzzle.Puzzle) {
        if (cell.IsEmpty() && count-- > 0) {
            puzzle.RegisterState(cell);
            cell.SetValue(cell.Solution);
        }
    }
}

inline std::vector<std::string> KeysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.AsObject())
        keys.push_back(key);
    return keys;
}

} // namespace Brevanto::Sudoku
