#include "database/AnswerTotals.h"

#include "database/DebitTotals.h"

#include <algorithm>

namespace zel {

namespace {

// Where answered() finds each value, counted from its first column.
enum Column { WasAnswered, WasCounted, AccountColumn, HasValue, CentavosColumn, GroupKeys };
constexpr int kGroupKeys = 4;

constexpr const char *kGroup =
    "UPDATE ZEL_Lotes SET LT_Respondidos = LT_Respondidos + ? WHERE LT_Cod_Emp IS ? AND LT_NSA_Rem IS ?"
    " AND LT_Dta_Criacao IS ? AND LT_Cod_Movimento IS ?";
constexpr const char *kAccount =
    "UPDATE ZEL_Totais_Conta SET TC_Debitos = TC_Debitos + ?, TC_Valores = TC_Valores + ?,"
    " TC_Total = TC_Total + ? WHERE TC_Cta_Corrente IS ?";
constexpr const char *kNewAccount =
    "INSERT INTO ZEL_Totais_Conta (TC_Debitos, TC_Valores, TC_Total, TC_Cta_Corrente) VALUES (?, ?, ?, ?)";
constexpr const char *kEmptyAccount = "DELETE FROM ZEL_Totais_Conta WHERE TC_Cta_Corrente IS ? AND TC_Debitos = 0";

} // namespace

AnswerTotals::AnswerTotals(const QSqlDatabase &db)
    : m_db(db)
{
    DebitTotals::dropUpdateTriggers(db);
}

QList<const char *> AnswerTotals::lookups()
{
    return {kGroup, kAccount, kEmptyAccount};
}

// As the triggers count them: a debit is answered with a code neither null
// nor empty, and counted per account with such a code other than "1".
void AnswerTotals::answered(const SqliteStatement &row, int column, QByteArrayView code)
{
    const qint64 answeredNow = !code.isEmpty();
    const qint64 countedNow = answeredNow && code != "1";
    if (const qint64 moved = answeredNow - row.int64(column + WasAnswered)) {
        m_key.resize(0);
        for (int key = 0; key < kGroupKeys; ++key)
            row.appendKey(m_key, column + GroupKeys + key);
        Group &group = m_groups[m_key];
        if (group.keys.isEmpty()) {
            for (int key = 0; key < kGroupKeys; ++key)
                group.keys.append(row.value(column + GroupKeys + key));
        }
        group.answered += moved;
    }
    if (const qint64 moved = countedNow - row.int64(column + WasCounted)) {
        m_key.resize(0);
        row.appendKey(m_key, column + AccountColumn);
        auto found = m_accounts.find(m_key);
        if (found == m_accounts.end())
            found = m_accounts.insert(m_key, {.account = row.value(column + AccountColumn)});
        found->debits += moved;
        found->values += moved * row.int64(column + HasValue);
        found->centavos += moved * row.int64(column + CentavosColumn);
    }
}

void AnswerTotals::write()
{
    writeGroups();
    writeAccounts();
    m_groups.clear();
    m_accounts.clear();
    DebitTotals::remakeUpdateTriggers(m_db);
}

void AnswerTotals::writeGroups()
{
    SqliteStatement update(m_db, kGroup);
    for (const Group &group : std::as_const(m_groups)) {
        if (group.answered != 0)
            update.bind(group.answered, group.keys[0], group.keys[1], group.keys[2], group.keys[3]).execute();
    }
}

// In the order of their keys, so that the updates walk the index of the
// accounts from one end to the other. An account's row is made by its first
// counted debit and goes with its last, as the triggers do it.
void AnswerTotals::writeAccounts()
{
    QList<QByteArray> keys = m_accounts.keys();
    std::sort(keys.begin(), keys.end());
    SqliteStatement update(m_db, kAccount);
    SqliteStatement insert(m_db, kNewAccount);
    SqliteStatement remove(m_db, kEmptyAccount);
    for (const QByteArray &key : std::as_const(keys)) {
        const Account &sums = m_accounts[key];
        if (sums.debits == 0 && sums.values == 0 && sums.centavos == 0)
            continue;
        update.bind(sums.debits, sums.values, sums.centavos, sums.account).execute();
        if (update.changes() == 0 && sums.debits > 0)
            insert.bind(sums.debits, sums.values, sums.centavos, sums.account).execute();
        else if (sums.debits < 0)
            remove.bind(sums.account).execute();
    }
}

} // namespace zel
