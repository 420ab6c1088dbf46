#include "lots/LotNumber.h"

#include "database/Database.h"

namespace zel {

const QString LotNumber::kInvalid = QStringLiteral("Próximo Nº Lote não é valido.");
const QString LotNumber::kExists = QStringLiteral("Lote Solicitado já existe. Processo cancelado.");

QString LotNumber::normalized(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("1") : trimmed;
}

std::optional<qint32> LotNumber::parse(const QString &typed)
{
    const QString text = normalized(typed);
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

std::optional<qint32> LotNumber::proposal(const QSqlDatabase &db)
{
    const qint64 highest =
        Database::scalar(db, QStringLiteral("SELECT COALESCE(MAX(RM_NSA_Rem), 0) FROM ZEL_Remessas")).toLongLong();
    if (highest >= kHighest)
        return std::nullopt;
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
