/*
 * Reads a company's debits once, adds up their centavos per key in memory and inserts one row per
 * distinct key into the table given. sum() compares each row with the group of the row before it
 * and goes to a hash of known keys only when they differ. Storage classes are read first for a row
 * and handed on to the comparison and to the copying of the key. write() starts inserting after
 * the whole sum is done.
 */
#include "lots/LotGroups.h"

#include "database/Database.h"
#include "database/SqlError.h"
#include "database/SqliteStatement.h"

#include <QByteArray>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <vector>

namespace zel {

namespace {

// Both constants follow the SELECT in sum(): columns 0 to 2 are the key and column 3 the centavos,
// so a change to that list must be made here too.
constexpr int kKeyColumns = 3;
constexpr int kCentavosColumn = 3;

// One value of a group's key as the engine held it.
struct KeyPart {
    // Just the member that fits `type` is filled; the others keep their defaults, which lets the
    // defaulted comparison and the hash take in all four.
    SqliteStatement::Type type = SqliteStatement::Type::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;

    static KeyPart of(const SqliteStatement &row, int column, SqliteStatement::Type type)
    {
        KeyPart part;
        part.type = type;
        switch (part.type) {
        case SqliteStatement::Type::Integer:
            part.integer = row.int64(column);
            break;
        case SqliteStatement::Type::Real:
            part.real = row.real(column);
            break;
        case SqliteStatement::Type::Text:
        case SqliteStatement::Type::Blob:
            part.bytes = row.text(column).toByteArray();
            break;
        case SqliteStatement::Type::Null:
            break;
        }
        return part;
    }

    // Compares a row's value in place, so a row of the current group costs no KeyPart. Two nulls
    // match, as they form one group.
    bool matches(const SqliteStatement &row, int column, SqliteStatement::Type rowType) const
    {
        if (rowType != type)
            return false;
        switch (type) {
        case SqliteStatement::Type::Integer:
            return row.int64(column) == integer;
        case SqliteStatement::Type::Real:
            return row.real(column) == real;
        case SqliteStatement::Type::Text:
        case SqliteStatement::Type::Blob:
            return row.text(column) == bytes;
        case SqliteStatement::Type::Null:
            return true;
        }
        return false;
    }

    // Text goes back as QString and a blob as QByteArray, because the Qt driver binds the first as
    // text and the second as a blob. Null gives an invalid QVariant, bound as NULL.
    QVariant value() const
    {
        switch (type) {
        case SqliteStatement::Type::Integer:
            return integer;
        case SqliteStatement::Type::Real:
            return real;
        case SqliteStatement::Type::Text:
            return QString::fromUtf8(bytes);
        case SqliteStatement::Type::Blob:
            return bytes;
        case SqliteStatement::Type::Null:
            break;
        }
        return {};
    }

    bool operator==(const KeyPart &other) const = default;
};

// The type is hashed with the value, so integer 1 and text "1" are told apart here as they are by
// operator==.
size_t qHash(const KeyPart &part, size_t seed = 0)
{
    // 0.0 and -0.0 are one value.
    const double real = part.real == 0 ? 0 : part.real;
    return qHashMulti(seed, int(part.type), part.integer, real, part.bytes);
}

// The storage classes of a row's key, read before any value: reading a blob
// as text may change the class the engine then reports.
using KeyTypes = std::array<SqliteStatement::Type, kKeyColumns>;

KeyTypes typesOf(const SqliteStatement &row)
{
    KeyTypes types;
    for (int column = 0; column < kKeyColumns; ++column)
        types[size_t(column)] = row.type(column);
    return types;
}

struct Key {
    std::array<KeyPart, kKeyColumns> parts;

    bool operator==(const Key &other) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashRange(key.parts.begin(), key.parts.end(), seed);
}

struct Group {
    Key key;
    qint64 centavos = 0;
    // Tells a total of zero from no value at all: stays false while every debit added was null.
    bool valued = false;

    bool holds(const SqliteStatement &row, const KeyTypes &types) const
    {
        for (int column = 0; column < kKeyColumns; ++column) {
            if (!key.parts[size_t(column)].matches(row, column, types[size_t(column)]))
                return false;
        }
        return true;
    }

    // As SUM does: nulls are passed over, and a total past 64 bits fails.
    void add(const SqliteStatement &row)
    {
        if (row.isNull(kCentavosColumn))
            return;
        if (__builtin_add_overflow(centavos, row.int64(kCentavosColumn), &centavos))
            throw SqlError::ofEngine(1, QStringLiteral("integer overflow"));
        valued = true;
    }
};

Key keyOf(const SqliteStatement &row, const KeyTypes &types)
{
    Key key;
    for (int column = 0; column < kKeyColumns; ++column)
        key.parts[size_t(column)] = KeyPart::of(row, column, types[size_t(column)]);
    return key;
}

// Rows for lots 7, 7, 8, 7 with the same day and code give two groups: the first row opens
// position 0, the second is held by it, the third opens position 1, and the fourth finds position
// 0 again through the hash. ROUND comes before CAST because CAST cuts: 0.29 * 100 is slightly
// below 29 in floating point and would become 28.
std::vector<Group> sum(const QSqlDatabase &db, qint64 company)
{
    SqliteStatement rows(db,
                         "SELECT RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, "
                         "CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER) FROM ZEL_Remessas WHERE RM_Cod_Emp = ?");
    rows.bind(company);
    std::vector<Group> groups;
    QHash<Key, size_t> positions;
    // An index and not a pointer, since push_back may move the groups.
    size_t current = 0;
    while (rows.step()) {
        const KeyTypes types = typesOf(rows);
        if (groups.empty() || !groups[current].holds(rows, types)) {
            Key key = keyOf(rows, types);
            const auto found = positions.constFind(key);
            if (found != positions.cend()) {
                current = *found;
            } else {
                current = groups.size();
                // The hash takes its copy of the key before the next line moves the key into the
                // group.
                positions.insert(key, current);
                groups.push_back({std::move(key)});
            }
        }
        groups[current].add(rows);
    }
    return groups;
}

} // namespace

void LotGroups::write(const QSqlDatabase &db, qint64 company, const QString &table)
{
    // An overflow throws here, before any row has been inserted.
    const std::vector<Group> groups = sum(db, company);
    QSqlQuery insert = Database::prepare(
        db,
        QStringLiteral("INSERT INTO ") + table
            + QStringLiteral(" (RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, RG_Total) VALUES (?, ?, ?, ?)"));
    for (const Group &group : groups) {
        Database::run(insert,
                      {group.key.parts[0].value(), group.key.parts[1].value(), group.key.parts[2].value(),
                       group.valued ? QVariant(group.centavos) : QVariant()});
    }
}

} // namespace zel
