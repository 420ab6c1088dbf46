/*
 * Lists a company's lots with their debits, total and progress, adding up the groups of ZEL_Lotes
 * into one entry per lot. The progress is stored nowhere here: stateOf() works it out at each call
 * from the answered count and, when that is zero, from the files on disk. A later call can
 * therefore give another state without any change in the database.
 */
#include "lots/LotStates.h"

#include "app/AppContext.h"
#include "app/CompanyInUse.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "database/Database.h"
#include "lots/LotLock.h"

#include <QSqlQuery>

namespace zel {

QList<LotStates::Lot> LotStates::of(const AppContext &context, const CompanyInUse &company)
{
    // A lot may have several groups, by day and movement; MIN picks its first day and the sums
    // join them. Groups without debits are left out, so a listed lot has at least one debit and
    // stateOf() never compares 0 answers with 0 debits.
    QSqlQuery rows = Database::exec(
        context.database(),
        QStringLiteral("SELECT LT_NSA_Rem, MIN(LT_Dta_Criacao), SUM(LT_Debitos), SUM(LT_Valores), SUM(LT_Total), "
                       "SUM(LT_Respondidos) FROM ZEL_Lotes WHERE LT_Cod_Emp = ? AND LT_Debitos > 0 "
                       "GROUP BY LT_NSA_Rem ORDER BY LT_NSA_Rem DESC"),
        {company.code});
    QList<Lot> lots;
    while (rows.next()) {
        Lot lot;
        lot.number = rows.value(0).toInt();
        lot.created = QDate::fromString(rows.value(1).toString().left(10), Qt::ISODate);
        lot.debits = rows.value(2).toLongLong();
        // Without any valued debit the total stays unset, which differs from a total of zero.
        if (rows.value(3).toLongLong() > 0)
            lot.total = Centavos(rows.value(4).toLongLong());
        // Must follow the lines above, as stateOf() reads the lot's number and debits.
        lot.state = stateOf(context, company, lot, rows.value(5).toLongLong());
        lots.append(lot);
    }
    return lots;
}

QString LotStates::text(State state)
{
    switch (state) {
    case State::NoRemittance:
        return QStringLiteral("sem remessa");
    case State::Waiting:
        return QStringLiteral("aguardando transmissão");
    case State::Transmitted:
        return QStringLiteral("transmitido");
    case State::PartlyReturned:
        return QStringLiteral("retornado em parte");
    case State::Returned:
        return QStringLiteral("retornado");
    }
    return {};
}

// The answers first: a lot the bank answered was transmitted, whatever
// copies are left; then the pickup copy, then the local one.
LotStates::State LotStates::stateOf(const AppContext &context, const CompanyInUse &company, const Lot &lot,
                                    qint64 answered)
{
    // Of 10 debits, 10 answered give Returned and 3 give PartlyReturned; only 0 goes on to the
    // files.
    if (answered >= lot.debits)
        return State::Returned;
    if (answered > 0)
        return State::PartlyReturned;
    // Tested before the local copy, since a waiting lot may have that copy too and would pass for
    // Transmitted.
    if (LotLock::isLocked(context, company, lot.number))
        return State::Waiting;
    const QString folder = InterchangeFiles::companyFolder(context.programFolder(), company.agreement);
    const QString local = files::findInFolder(files::resolve(folder),
                                              InterchangeFiles::remittanceFileName(company.abbreviation, lot.number));
    return !local.isEmpty() && files::isPlainFile(local) ? State::Transmitted : State::NoRemittance;
}

} // namespace zel
