// Links go to the journal and nowhere else.

#pragma once

#include "platform/journal.h"
#include "platform/links.h"

namespace Platform {

class ScriptedLinks final : public Links {
private:
    void Launch(const std::string& url) override { Journal::Current().Record("url", url); }
};

} // namespace Platform
