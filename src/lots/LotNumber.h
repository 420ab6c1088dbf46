#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>

namespace zel {

// The number of a new lot: what may be typed, the proposal and the check
// that the company does not have it yet. Queries throw SqlError.
class LotNumber {
public:
    static constexpr qint32 kHighest = 99999;

    // The field's text as it is used: blanks trimmed, "1" when empty.
    static QString normalized(const QString &typed);
    // Digits only, 1 to 99999 (after normalized()); nothing otherwise.
    static std::optional<qint32> parse(const QString &typed);
    // One above the highest lot number of any company; 1 for none. Nothing
    // when that would pass 99999.
    static std::optional<qint32> proposal(const QSqlDatabase &db);
    // True when `company` already has rows with lot number `lot`.
    static bool exists(const QSqlDatabase &db, int16_t company, qint32 lot);

    static const QString kInvalid; // "Próximo Nº Lote não é valido."
    static const QString kExists;  // "Lote Solicitado já existe. Processo cancelado."
    // There is no proposal: the lot 99999 exists.
    static const QString kNoneLeft;
};

} // namespace zel
