#pragma once

#include "app/AppContext.h"
#include "app/InstanceLock.h"
#include "app/RunMarker.h"
#include "app/ScreenOpener.h"
#include "base/Clock.h"
#include "batch/ConsoleMessages.h"

#include <QString>

namespace zel {

// One run of zel-batch on a program folder: the context every workflow
// needs, and the opening of the folder as the program's start-up does it,
// without its questions.
class BatchSession {
public:
    // Exit codes of every command.
    static constexpr int kSuccess = 0;
    static constexpr int kRefused = 1;    // refused, or the database is damaged
    static constexpr int kUnusable = 2;   // usage error or unusable program folder
    static constexpr int kLeftToUser = 3; // done, but something is left for a person to do
    static constexpr int kBusy = 75;      // another copy holds the program folder (EX_TEMPFAIL)

    // `waitSeconds`: how long open() waits for another copy to let the folder go.
    explicit BatchSession(QString programFolder, int waitSeconds = 0);
    ~BatchSession();

    // Takes the single-instance lock (waiting for it as long as asked),
    // opens the database (missing-database message, consistency check,
    // parameter row), creates the work folders and runs the schema upgrades.
    // Returns kSuccess or the exit code. The check is the full one when
    // `full`, or when the last run did not end.
    int open(bool full = false);
    // Only the first part of open(): the folder is there and its lock taken,
    // the database untouched. Returns kSuccess or the exit code.
    int lockFolder();

    AppContext &context() { return m_context; }
    ConsoleMessages &messages() { return m_messages; }

private:
    class NoScreens final : public ScreenOpener {
    public:
        ScreenResult open(const ScreenRequest &) override { return false; }
    };

    InstanceLock::Result acquireLock();
    int openDatabase(bool full);

    ConsoleMessages m_messages;
    NoScreens m_screens;
    SystemClock m_clock;
    AppContext m_context;
    InstanceLock m_lock;
    RunMarker m_marker;
    int m_waitSeconds;
};

} // namespace zel
