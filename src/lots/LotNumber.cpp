/*
 * Checks the lot number typed for a new lot, proposes the next free one and tells whether a
 * company already has it. parse() works on the normalized text, so an empty field counts as lot 1.
 * The proposal looks across all companies, while exists() looks at one.
 */
#include "lots/LotNumber.h"

#include "database/Database.h"

namespace zel {

const QString LotNumber::kInvalid = QStringLiteral("Próximo Nº Lote não é valido.");
const QString LotNumber::kExists = QStringLiteral("Lote Solicitado já existe. Processo cancelado.");
const QString LotNumber::kNoneLeft =
    QStringLiteral("Não há mais número de lote disponível: o lote 99999, o maior possível, já existe.");

QString LotNumber::normalized(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("1") : trimmed;
}

std::optional<qint32> LotNumber::parse(const QString &typed)
{
    const QString text = normalized(typed);
    // Five characters at most keep toInt() within range: "00007" gives 7, while "000007" is
    // refused for its length.
    if (text.size() > 5)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint32 lot = text.toInt();
    if (lot < 1 || lot > kHighest)
        return std::nullopt;
    return lot;
}

// With companies 1 and 3 whose highest lots are 12 and 40, the recursion gives 1, 3 and a final
// null that ends it; the result is 41. Rows without a company need the last SELECT, as MIN and the
// comparison pass over nulls. An empty table gives 0, so 1 is proposed.
std::optional<qint32> LotNumber::proposal(const QSqlDatabase &db)
{
    // The highest number of each company, found in the company-and-lot index
    // one company after the other instead of reading the whole index.
    const qint64 highest =
        Database::scalar(db,
                         QStringLiteral("WITH RECURSIVE Empresa(Codigo) AS ("
                                        "SELECT MIN(RM_Cod_Emp) FROM ZEL_Remessas UNION ALL "
                                        "SELECT (SELECT MIN(RM_Cod_Emp) FROM ZEL_Remessas WHERE RM_Cod_Emp > Codigo) "
                                        "FROM Empresa WHERE Codigo IS NOT NULL) "
                                        "SELECT COALESCE(MAX(Maior), 0) FROM ("
                                        "SELECT (SELECT MAX(RM_NSA_Rem) FROM ZEL_Remessas WHERE RM_Cod_Emp = Codigo) "
                                        "AS Maior FROM Empresa WHERE Codigo IS NOT NULL UNION ALL "
                                        "SELECT MAX(RM_NSA_Rem) FROM ZEL_Remessas WHERE RM_Cod_Emp IS NULL)"))
            .toLongLong();
    if (highest >= kHighest)
        return std::nullopt;
    // qMax keeps the proposal at 1 or more even if the stored numbers are negative.
    return qint32(qMax<qint64>(highest, 0) + 1);
}

bool LotNumber::exists(const QSqlDatabase &db, int16_t company, qint32 lot)
{
    return Database::scalar(
               db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?)"),
               {company, lot})
        .toBool();
}

} // namespace zel
