#pragma once

#include "app/AppContext.h"
#include "app/InstanceLock.h"
#include "app/RunMarker.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace zel {

// The start-up of the program, the checks repeated at each activation of the
// main window, and the shut-down. Every message goes through the context's
// message seam; a method that returns false (or CloseProgram) has already
// shown why, and the program ends.
class Startup {
public:
    explicit Startup(AppContext &context);

    // Offers to compact the database before anything else opens it.
    bool offerCompaction();
    // Refuses a second copy of the program on this machine.
    bool checkInstance();
    // The date format, the database and its parameters, the folders, the
    // first-run notice and the schema upgrades.
    bool openEnvironment();
    // "ZEL ( Versão x.y.z )" for the first status-bar panel.
    static QString versionText();

    // What a pass of the activation checks asks of the main window: to close
    // the program, or to open these screens, in this order.
    struct Activation {
        bool closeProgram = false;
        QList<ScreenRequest> screens;
    };
    // One pass of the activation checks, for each activation of the main
    // window: the folder-creation probe, the companies list for a mandatory
    // choice when no company is in use, then the parameters screen when a
    // stored path is invalid and that screen is not already on display.
    // Because the main window runs it at every activation, and again once the
    // screens it opened have closed, those screens come back until a company
    // is chosen and the paths are valid. The main window shows the company
    // chosen in the companies list before the parameters screen opens.
    Activation activate(bool parametersOnDisplay);

    // Closes the main connection, removes the run's mark and releases the
    // single-instance lock.
    void shutdown();

    // How today's date is written in the system's short-date format
    // (the system locale unless replaced, for tests).
    using ShortDateText = std::function<QString(const QDate &)>;
    void setShortDateText(ShortDateText shortDateText) { m_shortDateText = std::move(shortDateText); }

private:
    bool compact();
    bool openDatabaseAndFolders();
    bool firstRunNotice();
    enum class Probe { Passed, Refused, Failed };
    Probe probeFolderCreation();

    AppContext &m_context;
    InstanceLock m_lock;
    RunMarker m_marker;
    ShortDateText m_shortDateText;
};

} // namespace zel
