/*
 * Reads and writes the ZEL_Retornos rows that record applied returns. Both lookups share one
 * helper, which adds their WHERE and ORDER BY to a common SELECT and turns the first row into an
 * Earlier. A row is filled in two steps: add() inserts what identifies the return and gives its
 * id, and count() needs that id to update the same row with the summary's figures.
 */
#include "interchange/ProcessedReturns.h"

#include "database/Database.h"
#include "interchange/ReturnSummary.h"

#include <QSqlQuery>

namespace zel {

namespace {

const QString kStoredTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// earlier() reads these columns by index, 0 to 3, so their order matters. The trailing space lets
// the WHERE follow directly.
const QString kEarlier =
    QStringLiteral("SELECT RT_Nm_Arquivo, RT_Nm_Arq_Proc, RT_NSA, RT_Dta_Processamento FROM ZEL_Retornos ");

// Reais of a sum of centavos, exact for any amount a return can hold.
QString reais(Centavos amount)
{
    const qint64 value = amount.value();
    // The sign is split off first, since the remainder of a negative number is negative too: -5
    // has magnitude 5 and becomes "-0.05", not "0.-5".
    const qint64 magnitude = value < 0 ? -value : value;
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + u'.'
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
}

} // namespace

ProcessedReturns::ProcessedReturns(QSqlDatabase db)
    : m_db(std::move(db))
{
}

std::optional<ProcessedReturns::Earlier> ProcessedReturns::earlier(const QString &sql, const QVariant &value) const
{
    QSqlQuery row = Database::exec(m_db, kEarlier + sql, {value});
    if (!row.next())
        return std::nullopt;
    // A stored time that is null or in another format does not fail here: it gives an invalid
    // QDateTime.
    return Earlier{row.value(0).toString(), row.value(1).toString(), row.value(2).toLongLong(),
                   QDateTime::fromString(row.value(3).toString(), kStoredTime)};
}

std::optional<ProcessedReturns::Earlier> ProcessedReturns::withDigest(const QByteArray &sha256) const
{
    // The digest is compared as text, in the same form add() stores it. If several rows hold it,
    // the one with the lowest id is taken.
    return earlier(QStringLiteral("WHERE RT_SHA256 = ? ORDER BY RT_Id LIMIT 1"), QString::fromLatin1(sha256));
}

std::optional<ProcessedReturns::Earlier> ProcessedReturns::lastOf(int company) const
{
    // Between rows of equal sequence number the one with the higher id wins.
    return earlier(QStringLiteral("WHERE RT_Cod_Emp = ? ORDER BY RT_NSA DESC, RT_Id DESC LIMIT 1"), company);
}

bool ProcessedReturns::keeps(const QString &keptName) const
{
    // EXISTS yields one row even when nothing matches, so there is a value to read in both cases.
    return Database::scalar(m_db,
                            QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Retornos WHERE RT_Nm_Arq_Proc = ? "
                                           "COLLATE NOCASE)"),
                            {keptName})
        .toBool();
}

qint64 ProcessedReturns::add(const Applied &applied) const
{
    const QSqlQuery insert = Database::exec(
        m_db,
        QStringLiteral("INSERT INTO ZEL_Retornos (RT_Cod_Emp, RT_Nm_Arquivo, RT_Nm_Arq_Proc, RT_NSA, RT_SHA256, "
                       "RT_Dta_Processamento) VALUES (?, ?, ?, ?, ?, ?)"),
        {applied.company, applied.name, applied.keptName, applied.sequenceNumber, QString::fromLatin1(applied.sha256),
         applied.when.toString(kStoredTime)});
    return insert.lastInsertId().toLongLong();
}

void ProcessedReturns::count(qint64 id, const ReturnSummary &summary) const
{
    using Skip = ReturnSummary::Skip;
    // Values are bound by position, so the list must keep the order of the SET columns, with the
    // id last. The amount goes as decimal text, so no floating-point number is formed here.
    // Without a gap RT_NSA_Faltantes is set to NULL.
    Database::exec(m_db,
                   QStringLiteral("UPDATE ZEL_Retornos SET RT_Qtd_A = ?, RT_Qtd_B = ?, RT_Qtd_C = ?, RT_Qtd_E = ?, "
                                  "RT_Qtd_F = ?, RT_Qtd_Z = ?, RT_Qtd_Outros = ?, RT_Qtd_B_Aplicados = ?, "
                                  "RT_Qtd_C_Aplicados = ?, RT_Qtd_Sem_Debito = ?, RT_Qtd_Outra_Empresa = ?, "
                                  "RT_Vlr_Arrecadado = CAST(? AS NUMERIC), RT_NSA_Faltantes = ? WHERE RT_Id = ?"),
                   {summary.records('A'), summary.records('B'), summary.records('C'), summary.records('E'),
                    summary.records('F'), summary.records('Z'), summary.unknownKinds(), summary.optionsApplied(),
                    summary.occurrencesApplied(), summary.skips(Skip::NoSuchDebit).count,
                    summary.skips(Skip::OtherCompany).count, reais(summary.collected()),
                    summary.hasGap() ? QVariant(summary.missing()) : QVariant(), id});
}

QString ProcessedReturns::shown(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm:ss"));
}

} // namespace zel
