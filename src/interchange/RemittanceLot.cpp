/*
 * Reads the debits of one company's lot from ZEL_Remessas, either as a count or as a stream of
 * rows. The streaming path fills one StoredDebit over and over and hands it to the callback, so a
 * large lot is never held in memory. Its texts are views, so the callback must copy whatever it
 * keeps beyond its own call.
 */
#include "interchange/RemittanceLot.h"

#include "database/Database.h"
#include "database/SqliteStatement.h"
#include "interchange/FileDates.h"

#include <QLocale>
#include <array>

namespace zel {

namespace {

// A column as text. A real number is written as the rest of the program
// writes it ("1.5", "1e+20"), which is not always the engine's own way, in
// `realText`.
QByteArrayView textOf(const SqliteStatement &query, int column, QByteArray &realText)
{
    if (query.type(column) != SqliteStatement::Type::Real)
        return query.text(column);
    // The returned view points into `realText`, which the caller must keep alive and unchanged
    // while it uses the view.
    realText = QString::number(query.real(column), 'g', QLocale::FloatingPointShortest).toUtf8();
    return realText;
}

} // namespace

RemittanceLot::RemittanceLot(QSqlDatabase db, qint64 company, qint64 lot)
    : m_db(std::move(db))
    , m_company(company)
    , m_lot(lot)
{
}

qint64 RemittanceLot::debits() const
{
    return Database::scalar(m_db,
                            QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?"),
                            {m_company, m_lot})
        .toLongLong();
}

void RemittanceLot::forEachDebit(const std::function<void(const RemittanceRecords::StoredDebit &)> &each) const
{
    SqliteStatement query(m_db,
                          "SELECT RM_Id, RM_Id_Emp, RM_Cta_Corrente, RM_Dta_Vencimento, RM_Vlr_Debito, RM_CNPJ_CPF, "
                          "RM_Cod_Movimento FROM ZEL_Remessas "
                          "WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ? ORDER BY RM_Cta_Corrente, RM_Id");
    query.bind(m_company, m_lot);
    // One buffer per column number: with a shared one, converting a later column would overwrite
    // the text an earlier view still points to.
    std::array<QByteArray, 7> realTexts;
    RemittanceRecords::StoredDebit debit;
    while (query.step()) {
        debit.rowId = query.int64(0);
        debit.clientId = textOf(query, 1, realTexts[1]);
        debit.account = textOf(query, 2, realTexts[2]);
        debit.dueDate = FileDates::fromStored(textOf(query, 3, realTexts[3]));
        debit.amount = query.reais(4);
        // Null stays apart from empty text: the E record gives a null identification type "0", but
        // an empty one type "1".
        debit.cpfCnpj = query.isNull(5) ? std::nullopt : std::optional(textOf(query, 5, realTexts[5]));
        debit.movement = textOf(query, 6, realTexts[6]);
        each(debit);
    }
}

} // namespace zel
