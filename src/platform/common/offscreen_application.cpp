#include "platform/common/offscreen_application.h"

#include "platform/common/heap.h"

#include <QGuiApplication>

namespace Platform {

void EnsureOffscreenApplication()
{
    if (QCoreApplication::instance())
        return;

    // Qt keeps pointers to these.
    static char program[] = "ploventa";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {program, option, offscreen, nullptr};
    static int count = 3;

    TuneHeap();
    // Never deleted: by the time that a static's destructor ran, Qt's own statics would be gone.
    new QGuiApplication(count, arguments);
}

} // namespace Platform
