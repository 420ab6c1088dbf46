/*
 * Shows one company's lots as rows of lot number, creation day and movement code, and runs the
 * action its mode stands for on the chosen row. activate() refills a temporary table from
 * ZEL_Lotes before the base list loads it, so the grid reads what the last gathering left there.
 * act() notes the row's group and then branches on the mode; the next activation uses that note to
 * place the cursor. A deletion gathers and reloads at once, without waiting for an activation.
 */
#include "lots/LotRegister.h"

#include "app/ScreenNames.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "database/Database.h"
#include "database/ShowingFailure.h"
#include "database/Transaction.h"
#include "interchange/RemittanceGeneration.h"
#include "lots/LotGeneration.h"
#include "lots/LotLock.h"
#include "lots/LotRows.h"
#include "lots/TypedAmount.h"

#include <QDate>
#include <QFile>
#include <utility>

namespace zel {

const QString LotRegister::kNothingToConsult = QStringLiteral("Não há lote a consultar...");
const QString LotRegister::kNothingToDelete = QStringLiteral("Não há lote a excluir...");
const QString LotRegister::kNothingToRepeat = QStringLiteral("Não há lote a repetir...");
const QString LotRegister::kNothingToSend = QStringLiteral("Não há lote a gerar...");
const QString LotRegister::kLocked =
    QStringLiteral("Não é possivel a exclusão do lote.\r\nA remessa deste lote aguarda a transmissão no diretório do "
                   "EDI.");
const QString LotRegister::kCopyNotRemoved = QStringLiteral("Não foi possível excluir o arquivo ");

namespace {

// Pads with zeros and never cuts: 42 gives "000042", and a seven-digit number keeps all its
// digits.
QString sixDigits(const QVariant &stored)
{
    return QStringLiteral("%1").arg(stored.toLongLong(), 6, 10, QLatin1Char('0'));
}

// Reads the first ten characters, so a time behind the day is dropped: "2024-03-05" gives
// "05/03/2024". A text that is no such date is shown as it is stored.
QString dayOf(const QVariant &stored)
{
    const QDate date = QDate::fromString(stored.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : stored.toString();
}

// A null total stays blank, which keeps a group without values apart from one whose values add up
// to zero.
QString totalOf(const QVariant &centavos)
{
    return centavos.isNull() ? QString() : TypedAmount::currency(Centavos(centavos.toLongLong()));
}

// The register's rows, gathered at each activation from the totals kept per
// group (ZEL_Lotes); the grid's count and pages then read only the groups.
const QString kGroups = QStringLiteral("temp.ZEL_Reg_Lote");

} // namespace

QString LotRegister::confirmDelete(qint32 lot)
{
    return QStringLiteral("Confirma a exclusão do lote: ") + sixDigits(lot);
}

LotRegister::LotRegister(AppContext &context, LotRegisterMode mode, LotTarget newLot)
    : RegisterList(context, definition(), {})
    , m_mode(mode)
    , m_newLot(newLot)
{
}

// The columns must stand in the order of the enum Column, because lotOf(), remember(), consult()
// and deleteLot() read cells by those indexes.
ListDefinition LotRegister::definition()
{
    ListDefinition definition;
    definition.from = kGroups;
    definition.columns = {
        {QStringLiteral("Nr. do Lote"), QStringLiteral("RM_NSA_Rem"), 2000, Qt::AlignCenter, sixDigits},
        {QStringLiteral("Data de Geração"), QStringLiteral("RM_Dta_Criacao"), 2300, Qt::AlignCenter, dayOf},
        {QString(), QStringLiteral("RM_Cod_Emp"), 0},
        {QStringLiteral("Tipo"), QStringLiteral("RM_Cod_Movimento"), 800, Qt::AlignCenter},
        {QStringLiteral("Total"), QStringLiteral("RG_Total"), 1800, Qt::AlignRight | Qt::AlignVCenter, totalOf},
    };
    // Positions rise while lot numbers fall, so ordering by position puts the highest lot first.
    definition.defaultOrder = QStringLiteral("RG_Posicao");
    definition.keyField = QStringLiteral("RG_Posicao");
    definition.numericKey = true;
    definition.sortable = false;
    definition.fixedOrderColumn = Lote;
    definition.fixedOrderDirection = Qt::DescendingOrder;
    return definition;
}

// Positions are numbered afresh at each call. With lot 12 in one group and lot 11 in two, lot 12
// gets 1 and lot 11 gets 2 and 3, so a position kept from before a gathering may name another
// group afterwards.
void LotRegister::gather()
{
    const QSqlDatabase db = m_context.database();
    // A temporary table belongs to its connection and outlives this call, hence IF NOT EXISTS here
    // and the DELETE below.
    Database::exec(db,
                   QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ZEL_Reg_Lote (RM_NSA_Rem, RM_Dta_Criacao, "
                                  "RM_Cod_Emp, RM_Cod_Movimento, RG_Total, RG_Posicao INTEGER PRIMARY KEY)"));
    // Emptying and refilling are committed together. The company code is bound twice: first as the
    // value of the RM_Cod_Emp column, then as the filter.
    Transaction transaction(db);
    Database::exec(db, QStringLiteral("DELETE FROM ") + kGroups);
    // The position, highest lot first, is the key and the order; a group
    // without any value has no total.
    Database::exec(db,
                   QStringLiteral("INSERT INTO ") + kGroups
                       + QStringLiteral(" SELECT LT_NSA_Rem, LT_Dta_Criacao, ?, LT_Cod_Movimento, "
                                        "CASE WHEN LT_Valores > 0 THEN LT_Total END, "
                                        "ROW_NUMBER() OVER (ORDER BY LT_NSA_Rem DESC, LT_Dta_Criacao, "
                                        "LT_Cod_Movimento) FROM ZEL_Lotes WHERE LT_Cod_Emp = ?"),
                   {m_context.company().code, m_context.company().code});
    transaction.commit();
}

int LotRegister::activate()
{
    // Taking the note clears it, so it steers one activation only, even when the gathering below
    // fails.
    const std::optional<ActedOn> acted = std::exchange(m_actedOn, std::nullopt);
    // After a failed gathering the list is not loaded, and -1 stands for no row.
    if (!showingFailure(m_context.messages(), [this] { gather(); }))
        return -1;
    const int first = RegisterList::activate();
    return acted && first >= 0 ? rowActedOn(*acted) : first;
}

// Keeps the group's own values beside the row index, since the next gathering may move the group.
// An empty list or a negative row leaves the note as it was.
void LotRegister::remember(int row)
{
    if (isEmpty() || row < 0)
        return;
    m_actedOn = ActedOn{row, model().value(row, Lote), model().value(row, Criacao), model().value(row, Movimento)};
}

int LotRegister::rowActedOn(const ActedOn &acted)
{
    const int found = showingFailure(m_context.messages(), -1, [&] {
        // IS also matches null with null, where = would never find a group whose day or movement
        // is null.
        const QVariant position =
            Database::scalar(m_context.database(),
                             QStringLiteral("SELECT RG_Posicao FROM ") + kGroups
                                 + QStringLiteral(" WHERE RM_NSA_Rem IS ? AND RM_Dta_Criacao IS ? AND "
                                                  "RM_Cod_Movimento IS ?"),
                             {acted.lot, acted.created, acted.movement});
        return position.isValid() ? model().rowOfKey(position) : -1;
    });
    // When the group is gone, the cursor takes the same index, held to the last row: after
    // deleting row 4 of rows 0 to 4, four rows remain and the result is 3. An empty list gives -1.
    return found >= 0 ? found : qMin(acted.row, model().rowCount() - 1);
}

QString LotRegister::actionCaption() const
{
    // Repeat and Remittance both fall to the default caption.
    switch (m_mode) {
    case LotRegisterMode::Consult:
        return QStringLiteral("&Consultar");
    case LotRegisterMode::Delete:
        return QStringLiteral("&Excluir");
    default:
        return QStringLiteral("&Gerar");
    }
}

qint32 LotRegister::lotOf(int row) const
{
    return model().value(row, Lote).toInt();
}

ScreenStep LotRegister::act(int row, const Progress &progress)
{
    // Noted before the action runs, because a deletion takes the row out of the model.
    remember(row);
    switch (m_mode) {
    case LotRegisterMode::Consult:
        return {consult(row)};
    case LotRegisterMode::Delete:
        deleteLot(row);
        return {};
    case LotRegisterMode::Repeat:
        return repeat(row, progress);
    case LotRegisterMode::Remittance:
        sendRemittance(row);
        return {};
    }
    // Reached only with a mode outside the cases above.
    return {};
}

std::optional<ScreenRequest> LotRegister::consult(int row)
{
    if (isEmpty()) {
        m_context.messages().error(kNothingToConsult);
        return std::nullopt;
    }
    // act() has noted the row already, but F11 comes here directly and needs the note too.
    remember(row);
    const LotTarget lot{lotOf(row), m_context.company().code, int16_t(model().value(row, Movimento).toInt())};
    return ScreenRequest::carrying(ScreenNames::Lista_Lote, lot);
}

// False stands for an empty list, a locked lot, an answer other than yes, or a database error that
// was shown.
bool LotRegister::deleteLot(int row)
{
    Messages &messages = m_context.messages();
    if (isEmpty()) {
        messages.error(kNothingToDelete);
        return false;
    }
    const int16_t company = m_context.company().code;
    const qint32 lot = lotOf(row);
    return showingFailure(messages, false, [&] {
        if (LotLock::isLocked(m_context, m_context.company(), lot)) {
            messages.error(kLocked);
            return false;
        }
        // The preset answer is No, and the transaction starts after the reply, so none of this
        // method's is open while the question waits.
        if (!messages.ask(
                {confirmDelete(lot), kTitleMensagem, MessageIcon::Information, MessageButtons::YesNo, Answer::No}))
            return false;
        LotRows rows(m_context.database(), company, lot);
        Transaction transaction(m_context.database());
        // Removes the row's group and not the whole lot: when a lot has both normal debits and
        // cancellations, deleting one group leaves the other.
        rows.removeGroup(model().value(row, Criacao), model().value(row, Movimento));
        // Counted after the removal and inside the same transaction, so it tells whether other
        // groups of the lot remain.
        const bool emptied = rows.count() == 0;
        transaction.commit();
        // The file goes after the commit, since a removed file could not be brought back if the
        // database refused the deletion.
        if (emptied)
            removeLocalCopy(lot);
        // The grid reads the temporary table, so it must be gathered again before the model
        // reloads; otherwise the deleted group would still be listed.
        gather();
        model().reload();
        return true;
    });
}

void LotRegister::removeLocalCopy(qint32 lot)
{
    const CompanyInUse &company = m_context.company();
    const QString path = files::resolve(InterchangeFiles::companyFolder(m_context.programFolder(), company.agreement)
                                        + u'/' + InterchangeFiles::remittanceFileName(company.abbreviation, lot));
    QFile file(path);
    // A missing copy passes silently. A failed removal is reported but does not undo the deletion,
    // which is committed by then.
    if (files::fileExists(path) && !file.remove())
        m_context.messages().error(kCopyNotRemoved + path + QStringLiteral("\r\n") + file.errorString());
}

ScreenStep LotRegister::repeat(int row, const Progress &progress)
{
    if (isEmpty()) {
        m_context.messages().error(kNothingToRepeat);
        return {};
    }
    // Two lots meet here: m_newLot is the one to be generated, the row's lot is the source it
    // repeats.
    return LotGeneration(m_context, m_newLot).run(LotGeneration::Source::PreviousLot, progress, lotOf(row)).step();
}

void LotRegister::sendRemittance(int row)
{
    if (isEmpty()) {
        m_context.messages().error(kNothingToSend);
        return;
    }
    // The run's result is not passed on, so the screen gets an empty step from act() whatever came
    // of it.
    RemittanceGeneration(m_context, lotOf(row)).run();
}

RegisterList::Search LotRegister::searchSpec() const
{
    return {};
}

std::optional<QString> LotRegister::dependency(const QVariant &)
{
    return std::nullopt;
}

} // namespace zel
