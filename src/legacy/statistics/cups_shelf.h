// The shelf of earned month cups: a row for each year, and in it a cup for each month.

#pragma once

#include "engine/assets/template.h"
#include "engine/data/ticks.h"
#include "engine/render/label.h"

#include <map>

namespace Brevanto::Sudoku::Legacy {

class MonthCupRenderer final : public Component {
public:
    void Describe(Fields& fields) override { fields("_MonthLabel", MonthLabel_); }

    void Initialize(int /*month*/) {}

private:
    Ref<Label> MonthLabel_;
};

class YearCupRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(int year);
    /// Cups stand in the order in which they are added. A month gets only one.
    void AddMonth(int month);

private:
    MonthCupRenderer& CreateMonthCupRenderer(int month);

    Ref<SceneObject> MonthsRoot_;
    Ref<Label> YearLabel_;
    Template MonthCupRendererTemplate_;
    std::map<int, Ref<MonthCupRenderer>> Months_;
};

class DailyCupsRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds the record's cups that the shelf lacks.
    void Initialize();
    /// `date` lies in the cup's month.
    void OnNewCupUnlocked(Ticks date);

private:
    void OnStart() override { Initialize(); }
    void AddCup(Ticks date);
    YearCupRenderer& CreateYearCupRenderer(int year);
    void OrderByYear();

    Ref<SceneObject> YearCupsRoot_;
    Template YearCupRendererTemplate_;
    Ref<SceneObject> NoUnlockedCups_;
    std::map<int, Ref<YearCupRenderer>> YearCups_;
};

} // namespace Brevanto::Sudoku::Legacy
