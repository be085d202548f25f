// The operations that fill and check the bank. `ploventa-bank` calls them, and so can the controls of a scene.

#pragma once

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "legacy/bank_tools/puzzle_cell_editor.h"
#include "model/bank/puzzle_database.h"

#include <filesystem>
#include <functional>
#include <span>

namespace Brevanto::Sudoku {

/// The bank is changed in memory only. An operation that fails throws, and leaves it as it was.
class PuzzleEditorView final : public Component {
public:
    // In the working folder.
    static constexpr const char* InternalPuzzleJsonPath = "Assets/PuzzleData/puzzleData.json";
    static constexpr const char* InternalCampaignPuzzleJsonPath = "Assets/PuzzleData/campaign.json";
    static constexpr const char* SuperEasyPath = "easyDB.txt";

    PuzzleDatabase Database;
    std::function<void(std::string_view)> Log = LogInfo;

    /// Refills the bank's puzzles from a puzzle list file.
    void Export(const std::filesystem::path& file = InternalPuzzleJsonPath);
    /// Refills the bank's campaign sequences from a campaign file.
    void ExportCampaign(const std::filesystem::path& file = InternalCampaignPuzzleJsonPath);

    /// Writes very easy copies of the fifty quickest puzzles.
    void GenerateSuperEasy(const std::filesystem::path& file = SuperEasyPath) const;
    /// A very easy copy with no more than `minEmpty` cells left to fill.
    PuzzleData Easify(std::string id, const PuzzleData& origData, int minEmpty) const;

    /// Adds the tutorial puzzle, made from the first very easy one.
    void GenerateOnBoardingPuzzle();
    void PrintOnBoardingPuzzle() const;
    void PrintByteArray(std::span<const uint8_t> bytes) const;

    struct Validation {
        /// The ids of the puzzles that have more than one solution; see `PuzzleValidator`.
        std::vector<std::string> Ambiguous;
        /// Why a puzzle went unchecked: its id is no plain file name. Nothing is written for it.
        std::vector<std::string> Refused;
    };
    /// Checks every puzzle, the ones after a refused id too.
    Validation ValidatePuzzles(const std::filesystem::path& storageFolder) const;
    void SelectPuzzle() {}

    /// The authored "_Database" is the content path of a bank.
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

private:
    void OnCreated() override;

    Ref<TextInput> PuzzleIDField_;
    Ref<SceneObject> CellRoot_;
    Template CellTemplate_;
    std::string DatabaseFile_;
    std::vector<Ref<PuzzleCellEditor>> CellList_;
};

} // namespace Brevanto::Sudoku
