// What the services need of the older panels' message box, which lies in a layer above them.

#pragma once

#include "engine/core/service.h"
#include "foundation/essentials/behaviour_ext.h"

#include <string>

namespace Brevanto::Sudoku {

enum class DialogResult { Yes, No, Cancel };

/// Offered for as long as a box exists: `MessageBoxLink::IsOffered()` says whether one does.
class MessageBoxLink : public Service<MessageBoxLink> {
public:
    /// Opens the box and yields the button that was pressed; start it with `BehaviourExt::StartResultRoutine`. While
    /// the box is open already, or for an empty `keyMsg`, it yields `Cancel` at once.
    virtual Routine ShowMessageCR(ResultSink<DialogResult> result, std::string keyMsg, std::string yesKey,
                                  std::string cancelKey, std::string noKey) = 0;
};

} // namespace Brevanto::Sudoku
