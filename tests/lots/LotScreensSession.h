#pragma once

#include "app/AppContext.h"
#include "app/screens/ScreenRegistry.h"
#include "database/Database.h"
#include "lots/screens/LotsScreens.h"
#include "support/SessionFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <memory>

namespace zel::test {

// What the lot screens' tests run on: the session of SessionFixture with
// company 1 (AB, agreement 123, pickup folder EDI/Remessa) in use and the
// lot screens registered, built and shown through the registry.
class LotScreensSession : protected SessionFixture {
protected:
    // Opens the session on the folder the test prepared.
    void openLotsSession()
    {
        openSession();
        m_context->useCompany({.code = 1, .abbreviation = QStringLiteral("AB"), .agreement = QStringLiteral("123")});
        m_context->useParameters({.remittances = m_folder->file("EDI/Remessa")});
        m_registry = ScreenRegistry();
        m_registry.setContext(m_context.get());
        registerLotsScreens(m_registry);
    }

    std::unique_ptr<QDialog> open(const ScreenRequest &request)
    {
        std::unique_ptr<QDialog> screen(m_registry.create(request, nullptr));
        screen->show();
        QCoreApplication::processEvents();
        return screen;
    }

    QString stored(const QString &sql) const { return Database::scalar(m_context->database(), sql).toString(); }

    ScreenRegistry m_registry;
};

} // namespace zel::test
