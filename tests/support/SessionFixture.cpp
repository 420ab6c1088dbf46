/*
 * Builds a test session in layers, the folder, then the database opened from it, then the context,
 * and takes them down in reverse.
 */
#include "support/SessionFixture.h"

#include "database/Database.h"

namespace zel::test {

SessionFixture::SessionFixture(const QDateTime &now)
    : m_clock(now)
{
}

void SessionFixture::newFolder()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_messages.clear();
    m_screens.clear();
    m_screens.setAction({});
}

void SessionFixture::openSession()
{
    Database::open(m_folder->database(), Database::kMain);
    m_context = std::make_unique<AppContext>(m_messages, m_screens, m_clock, m_folder->path());
}

void SessionFixture::useStoredCompany(int16_t code)
{
    m_context->useCompany(CompanyInUse::read(m_context->database(), code).value());
}

void SessionFixture::closeSession()
{
    // The context goes before the connection closes, and the folder only after that, since it
    // holds the open database file.
    m_context.reset();
    Database::close(Database::kMain);
    m_folder.reset();
    m_messages.verify();
}

} // namespace zel::test
