// A toolbox singleton that saves whenever the app might not come back.

#pragma once

#include "foundation/essentials/singleton.h"

template <typename T>
class Manager : public Quorrel::Essentials::Singleton<T> {
public:
    /// Called by whoever makes the manager, never by this class.
    virtual void Initialize() {}

    /// Runs on focus loss, on pause and on quit, so twice for one trip to the background.
    virtual void SaveData() {}
    virtual void DeleteData() {}

protected:
    void OnFocusChanged(bool focused) override
    {
        if (!focused)
            SaveData();
    }

    void OnPauseChanged(bool paused) override
    {
        if (paused)
            SaveData();
    }

    void OnQuit() override { SaveData(); }
};
