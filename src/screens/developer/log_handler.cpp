/*
 * Mirrors log messages into a label on a panel that can be toggled. OnStart registers a listener
 * that posts each message to the main queue, where HandleLog puts it above the older text. OnFrame
 * watches the input that toggles the panel, and the listener is dropped when the component is
 * destroyed.
 */
#include "screens/developer/log_handler.h"

#include "engine/core/main_queue.h"
#include "engine/input/input.h"
#include "platform/clock.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(LogHandler);

namespace {

constexpr int FingersToToggle = 4;
/// Fingers stay down for many frames.
constexpr std::chrono::seconds TimeBetweenToggles{1};

std::string_view PrefixOf(LogLevel type)
{
    switch (type) {
    case LogLevel::Info: return "L: ";
    case LogLevel::Warning: return "W: ";
    case LogLevel::Error: return "E: ";
    case LogLevel::Fault: return "!: ";
    default: return "";
    }
}

} // namespace

void LogHandler::HandleLog(std::string_view logString, LogLevel type)
{
    TextLog->SetText(fmt::format("{}{}\n{}", PrefixOf(type), logString, TextLog->Text()));
}

void LogHandler::OnStart()
{
    // Any thread may log, but only the main one may touch the label.
    Listener_.emplace([handler = Ref(this), &queue = MainQueue::Current()](LogLevel type, std::string_view message) {
        // The text is copied because the view may not outlive this call. The handler is checked
        // when the task runs, as it may be gone by then.
        queue.Post([handler, type, line = std::string(message)] {
            if (handler && handler->TextLog)
                handler->HandleLog(line, type);
        });
    });
    LastTouch_ = Platform::Clock::Current().Now();
}

void LogHandler::OnFrame()
{
    const Input& input = Input::Current();
    const Ticks now = Platform::Clock::Current().Now();
    // The pause applies to the fingers only; the key toggles on each press.
    const bool touched = input.TouchCount() == FingersToToggle && now - LastTouch_ > TimeBetweenToggles;
    if (!touched && !input.WasPressed(Key::Backslash))
        return;
    LastTouch_ = now;
    Panel->SetActive(!Panel->IsActiveSelf());
}

} // namespace Brevanto::Sudoku::UI
