/*
 * Fills a lot with rows in ZEL_Remessas, copied from a previous lot or made from the marked
 * clients. run() opens a transaction, lets write() do the copying, and commits only when rows were
 * written. write() describes the source as a SourceQuery, finds the count and row id range of its
 * rows, and inserts them range by range, reporting progress. A Generated result carries the
 * request that opens the list of the new lot.
 */
#include "lots/LotGeneration.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "database/Database.h"
#include "database/ShowingFailure.h"
#include "database/Transaction.h"

namespace zel {

const QString LotGeneration::kRepeatValues =
    QStringLiteral("Deseja repetir no novo lote,\ros mesmos valores do lote anterior?");
const QString LotGeneration::kNoClients = QStringLiteral("Não há clientes selecionados parageração de lote...");
const QString LotGeneration::kNoRows = QStringLiteral("Não há parâmentros válidos paraexecução da rotina...");

namespace {

// Source rows are copied a range of row ids at a time, so that progress can
// be reported while each range is still one INSERT … SELECT.
constexpr qint64 kRangeSize = 65536;

const QString kSelected = QStringLiteral("CL_Selecionado = 'SIM'");

// The source of a generation as SQL: the table, the row filter with its
// bound values, and the selected columns in the order of kColumns.
struct SourceQuery {
    QString from;
    QString where;
    QVariantList values;
    QString columns;
};

// INSERT and SELECT pair up by position, so SourceQuery::columns must give nine expressions in
// exactly this order.
const QString kColumns = QStringLiteral("RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_CNPJ_CPF, RM_Id_Emp, "
                                        "RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Criacao, RM_Hra_Criacao");

void bindAll(QSqlQuery &query, const QVariantList &values)
{
    for (qsizetype position = 0; position < values.size(); ++position)
        query.bindValue(int(position), values[position]);
}

} // namespace

LotGeneration::LotGeneration(AppContext &context, LotTarget target)
    : m_context(context)
    , m_target(target)
{
}

QString LotGeneration::progressText(qint64 written, qint64 total)
{
    return QStringLiteral("Gerando... Reg: ") + QString::number(written) + QStringLiteral(" de ")
        + QString::number(total);
}

LotGeneration::Result LotGeneration::run(Source source, const Progress &progress, qint32 previousLot,
                                         const Completion &complete)
{
    Messages &messages = m_context.messages();
    bool copyValues = false;
    if (source == Source::PreviousLot) {
        // Asked before the transaction opens, so none is held while the user decides. Cancel stops
        // with nothing written; No copies the rows without their debit values.
        const Answer answer = messages.show({kRepeatValues, kTitleMensagem, MessageIcon::Information,
                                             MessageButtons::YesNo, Answer::No, true, Question::RepeatLotValues});
        if (answer == Answer::Cancel)
            return {Outcome::Cancelled};
        copyValues = answer == Answer::Yes;
    }
    return showingFailure(messages, Result{Outcome::Failed}, [&]() -> Result {
        Transaction transaction(m_context.database());
        const qint64 written = write(source, copyValues, previousLot, progress);
        // Returning here skips commit(), so the marks that write() sets for AllClients are not
        // committed either.
        if (written == 0) {
            messages.error(source == Source::PreviousLot ? kNoRows : kNoClients);
            return {Outcome::Refused};
        }
        // Runs before commit(), so an exception from the completion keeps the lot from being
        // committed.
        if (complete)
            complete();
        transaction.commit();
        return {Outcome::Generated, written, ScreenRequest::carrying(ScreenNames::Lista_Lote, m_target)};
    });
}

qint64 LotGeneration::write(Source source, bool copyValues, qint32 previousLot, const Progress &progress)
{
    const QSqlDatabase db = m_context.database();
    // Read once, so the rows of a lot share one creation date and time, however long the copying
    // takes.
    const QDateTime now = m_context.clock().now();
    const QVariant today = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QVariant time = now.time().toString(QStringLiteral("HH:mm:ss"));
    const QVariantList fixed = {m_target.company, m_target.lot};
    SourceQuery query;
    if (source == Source::PreviousLot) {
        query = {QStringLiteral("ZEL_Remessas"),
                 QStringLiteral("RM_Cod_Emp = ? AND RM_NSA_Rem = ?"),
                 {m_target.company, previousLot},
                 QStringLiteral("?, ?, RM_Cta_Corrente, "
                                "CASE WHEN TRIM(COALESCE(RM_CNPJ_CPF, '')) = '' THEN '0' ELSE RM_CNPJ_CPF END, "
                                "COALESCE(RM_Id_Emp, ''), ?, %1, ?, ?")
                     .arg(copyValues ? QStringLiteral("RM_Vlr_Debito") : QStringLiteral("NULL"))};
    } else {
        // Marking everyone lets both client sources use the kSelected filter. IS NOT also matches
        // a NULL mark, which <> would miss, and leaves rows already marked untouched.
        if (source == Source::AllClients)
            Database::exec(db,
                           QStringLiteral("UPDATE ZEL_Clientes SET CL_Selecionado = 'SIM' "
                                          "WHERE CL_Selecionado IS NOT 'SIM'"));
        // RM_CNPJ_CPF is filled only for AllClients and stays NULL for chosen clients; the debit
        // value is NULL for both.
        query = {QStringLiteral("ZEL_Clientes"),
                 kSelected,
                 {},
                 QStringLiteral("?, ?, CL_Cta_Corrente, %1, COALESCE(CL_Id_Emp, ''), ?, NULL, ?, ?")
                     .arg(source == Source::AllClients ? QStringLiteral("CL_CNPJ_CPF") : QStringLiteral("NULL"))};
    }

    // The range is taken before anything is inserted, so a lot copied within ZEL_Remessas does not
    // stretch it with its own new rows. When nothing matches, MIN and MAX are NULL and the count
    // of 0 ends the method.
    QSqlQuery bounds = Database::prepare(
        db, QStringLiteral("SELECT COUNT(*), MIN(rowid), MAX(rowid) FROM %1 WHERE %2").arg(query.from, query.where));
    bindAll(bounds, query.values);
    Database::run(bounds);
    bounds.next();
    const qint64 total = bounds.value(0).toLongLong();
    const qint64 first = bounds.value(1).toLongLong();
    const qint64 last = bounds.value(2).toLongLong();
    bounds.finish();
    if (total == 0)
        return 0;

    QSqlQuery insert = Database::prepare(db,
                                         QStringLiteral("INSERT INTO ZEL_Remessas (%1) SELECT %2 FROM %3 "
                                                        "WHERE %4 AND rowid >= ? AND rowid < ? ORDER BY rowid")
                                             .arg(kColumns, query.columns, query.from, query.where));
    // Values follow the order of the question marks in the SQL: five in the select list, then
    // those of the filter, then the two range limits. That makes nine for PreviousLot and seven
    // for the client sources.
    const QVariantList leading = fixed + QVariantList{m_target.movement, today, time} + query.values;
    qint64 written = 0;
    if (progress)
        progress(0, total);
    // The upper limit is exclusive, so ranges meet without overlapping: with first 10 and last
    // 70000, one insert takes ids 10 to 65545 and the next starts at 65546. Gaps in the ids only
    // make a range yield fewer rows.
    for (qint64 from = first; from <= last; from += kRangeSize) {
        bindAll(insert, leading + QVariantList{from, from + kRangeSize});
        Database::run(insert);
        written += insert.numRowsAffected();
        if (progress)
            progress(written, total);
    }
    return written;
}

} // namespace zel
