#include "database/AnswerTotals.h"

#include "database/DebitTotals.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

// Where answered() finds each value, counted from its first column.
enum Column { WasAnswered, WasCounted, AccountColumn, HasValue, CentavosColumn, GroupKeys };
constexpr int kGroupKeys = 4;

constexpr const char *kGroup =
    "UPDATE ZEL_Lotes SET LT_Respondidos = LT_Respondidos + ? WHERE LT_Cod_Emp IS ? AND LT_NSA_Rem IS ?"
    " AND LT_Dta_Criacao IS ? AND LT_Cod_Movimento IS ?";
constexpr const char *kAccount = "UPDATE ZEL_Totais_Conta SET TC_Debitos = TC_Debitos + ?, TC_Valores = TC_Valores + ?,"
                                 " TC_Total = TC_Total + ? WHERE TC_Cta_Corrente IS ?";
// Adds to an account's row, or makes it when there is none. A null account
// meets no other in the unique index: for it, this only inserts.
constexpr const char *kAddToAccount =
    "INSERT INTO ZEL_Totais_Conta (TC_Debitos, TC_Valores, TC_Total, TC_Cta_Corrente) VALUES (?, ?, ?, ?)"
    " ON CONFLICT (TC_Cta_Corrente) DO UPDATE SET TC_Debitos = TC_Debitos + excluded.TC_Debitos,"
    " TC_Valores = TC_Valores + excluded.TC_Valores, TC_Total = TC_Total + excluded.TC_Total";
constexpr const char *kEmptyAccount = "DELETE FROM ZEL_Totais_Conta WHERE TC_Cta_Corrente IS ? AND TC_Debitos = 0";

} // namespace

AnswerTotals::AnswerTotals(const QSqlDatabase &db, std::size_t mostAccounts)
    : m_db(db)
    , m_mostAccounts(mostAccounts)
{
    DebitTotals::dropUpdateTriggers(db);
}

QList<const char *> AnswerTotals::lookups()
{
    return {kGroup, kAccount, kAddToAccount, kEmptyAccount};
}

// As the triggers count them: a debit is answered with a code neither null
// nor empty, and counted per account with such a code other than "1".
void AnswerTotals::answered(const SqliteStatement &row, int column, QByteArrayView code)
{
    const qint64 answeredNow = !code.isEmpty();
    const qint64 countedNow = answeredNow && code != "1";
    if (const qint64 moved = answeredNow - row.int64(column + WasAnswered)) {
        m_key.clear();
        for (int key = 0; key < kGroupKeys; ++key)
            row.appendKey(m_key, column + GroupKeys + key);
        m_groups[m_key] += moved;
    }
    if (const qint64 moved = countedNow - row.int64(column + WasCounted)) {
        const bool nullAccount = row.isNull(column + AccountColumn);
        m_key.clear();
        row.appendKey(m_key, column + AccountColumn);
        Sums &sums = m_accounts[m_key];
        sums.nullAccount = nullAccount;
        sums.debits += moved;
        sums.values += moved * row.int64(column + HasValue);
        sums.centavos += moved * row.int64(column + CentavosColumn);
        if (m_accounts.size() >= m_mostAccounts)
            writeAccounts();
    }
}

void AnswerTotals::write()
{
    writeGroups();
    m_groups.clear();
    writeAccounts();
    DebitTotals::remakeUpdateTriggers(m_db);
}

void AnswerTotals::writeGroups()
{
    SqliteStatement update(m_db, kGroup);
    for (const auto &[keys, moved] : m_groups) {
        if (moved != 0)
            update.bind(moved).bindKeys(2, keys).execute();
    }
}

// The accounts summed so far, in the order of their keys, so that the writes
// walk the index of the accounts from one end to the other. An account's row is made by its first
// counted debit and goes with its last, as the triggers do it.
void AnswerTotals::writeAccounts()
{
    std::vector<const std::pair<const std::string, Sums> *> accounts;
    accounts.reserve(m_accounts.size());
    for (const auto &account : m_accounts)
        accounts.push_back(&account);
    std::sort(accounts.begin(), accounts.end(), [](const auto *a, const auto *b) { return a->first < b->first; });
    SqliteStatement update(m_db, kAccount);
    SqliteStatement add(m_db, kAddToAccount);
    SqliteStatement remove(m_db, kEmptyAccount);
    for (const auto *entry : accounts) {
        const auto &[key, sums] = *entry;
        if (sums.debits > 0 && !sums.nullAccount) {
            add.bind(sums.debits, sums.values, sums.centavos).bindKeys(4, key).execute();
            continue;
        }
        if (sums.debits == 0 && sums.values == 0 && sums.centavos == 0)
            continue;
        update.bind(sums.debits, sums.values, sums.centavos).bindKeys(4, key).execute();
        if (update.changes() == 0 && sums.debits > 0)
            add.bind(sums.debits, sums.values, sums.centavos).bindKeys(4, key).execute();
        else if (sums.debits < 0)
            remove.bindKeys(1, key).execute();
    }
    m_accounts.clear();
}

} // namespace zel
