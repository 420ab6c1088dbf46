#pragma once

#include "app/AppContext.h"
#include "base/Clock.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QDateTime>
#include <memory>

namespace zel::test {

// What a test of screens and workflows runs on: a fresh program folder for
// each test, its database opened as the main one, and a context whose
// messages are scripted, whose screens are recorded and whose clock stands still.
// A test class derives from it and calls these from init() and cleanup().
class SessionFixture {
protected:
    explicit SessionFixture(const QDateTime &now = QDateTime(QDate(2026, 12, 31), QTime(10, 0)));

    // A fresh folder, no messages or screens recorded and no screen action;
    // the test prepares the folder, then opens the session.
    void newFolder();
    // Opens the folder's database as the main one and starts a context on it.
    void openSession();
    // Puts the stored company of `code` in use, as choosing it in the companies list does.
    void useStoredCompany(int16_t code);
    // Ends the context, closes the database and removes the folder; then
    // fails the test on a question nobody scripted or an answer left unused.
    void closeSession();

    std::unique_ptr<TestProgramFolder> m_folder;
    ScriptedMessages m_messages;
    RecordingScreenOpener m_screens;
    FixedClock m_clock;
    std::unique_ptr<AppContext> m_context;
};

} // namespace zel::test
