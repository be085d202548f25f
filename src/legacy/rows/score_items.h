// List rows of four labels, with no behaviour of their own.

#pragma once

#include "engine/render/label.h"

namespace Brevanto::Sudoku::Legacy {

class ScoreItem final : public Component {
public:
    Ref<Label> DifficultyText;
    Ref<Label> ScoreText;
    Ref<Label> TimeText;
    Ref<Label> GamesText;

    void Describe(Fields& fields) override;
};

class CampaignScoreItem final : public Component {
public:
    Ref<Label> LevelText;
    Ref<Label> ScoreText;
    Ref<Label> TimeText;
    Ref<Label> DifficultyText;

    void Describe(Fields& fields) override;
};

} // namespace Brevanto::Sudoku::Legacy
