// The two tabs of the older settings panel that only inform.

#pragma once

#include "engine/render/label.h"

namespace Brevanto::Sudoku::Legacy {

class AboutContainer final : public Component {
public:
    void Describe(Fields& fields) override { fields("_VersionLabel", VersionLabel_); }

private:
    void OnStart() override;

    Ref<Label> VersionLabel_;
};

/// All that it shows is authored.
class HowToPlayContainer final : public Component {
public:
    void RefreshTranslation() {}
};

} // namespace Brevanto::Sudoku::Legacy
