#pragma once

#include "app/CompanyInUse.h"
#include "app/Parameters.h"
#include "app/ScreenOpener.h"
#include "base/Clock.h"
#include "base/Messages.h"

#include "database/Database.h"

#include <QSqlDatabase>
#include <QString>

namespace zel {

// What every workflow and screen of one run shares: the application-wide
// values (each with its one writer), the seams, and the program folder.
class AppContext {
public:
    AppContext(Messages &messages, ScreenOpener &screens, const Clock &clock, QString programFolder)
        : m_messages(messages)
        , m_screens(screens)
        , m_clock(clock)
        , m_programFolder(std::move(programFolder))
    {
    }

    // The company chosen in the companies list or given to a zel-batch command.
    const CompanyInUse &company() const { return m_company; }
    void useCompany(CompanyInUse company) { m_company = std::move(company); }
    // The folders in use; the parameters screen's rules (ParameterSettings) put them in use.
    const Parameters &parameters() const { return m_parameters; }
    void useParameters(Parameters parameters) { m_parameters = std::move(parameters); }
    // Whether the parameters in use name a folder or a program that is not there, as
    // ParameterSettings finds them; start-up then opens the parameters screen.
    bool parametersInvalid() const { return m_parametersInvalid; }
    void setParametersInvalid(bool invalid) { m_parametersInvalid = invalid; }

    Messages &messages() const { return m_messages; }
    ScreenOpener &screens() const { return m_screens; }
    const Clock &clock() const { return m_clock; }
    const QString &programFolder() const { return m_programFolder; }
    // A file or folder under the program folder.
    QString path(const QString &relative) const { return m_programFolder + u'/' + relative; }
    // The main connection, open from start-up to exit.
    QSqlDatabase database() const { return QSqlDatabase::database(Database::kMain, false); }

private:
    Messages &m_messages;
    ScreenOpener &m_screens;
    const Clock &m_clock;
    QString m_programFolder;
    CompanyInUse m_company;
    Parameters m_parameters;
    bool m_parametersInvalid = false;
};

} // namespace zel
