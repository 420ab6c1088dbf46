#pragma once

#include "database/SqliteStatement.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <string>
#include <unordered_map>

namespace zel {

// The changes that a job's answers to debits make to the kept totals
// (DebitTotals), summed in memory while the triggers that follow an update
// of a debit are dropped, and written with one statement per group and per
// account, accounts in order, at the end (and, for accounts, whenever many
// are held), before the triggers are made again.
// A debit's answered state moves by its code alone: its group, account and
// value stay as they are. It works inside the job's transaction, so a job
// that fails or is killed before it commits leaves debits, totals and
// triggers as they were. Every failure throws SqlError.
class AnswerTotals {
public:
    // What answered() reads of a debit before its answer, from its column
    // on: the debit as answered, as counted per account, its account,
    // whether it has a value, its centavos and the four keys of its group.
    static inline const QByteArray kColumns =
        "RM_Cod_Retorno IS NOT NULL AND RM_Cod_Retorno <> '',"
        " RM_Cod_Retorno IS NOT NULL AND RM_Cod_Retorno <> '' AND RM_Cod_Retorno <> '1',"
        " RM_Cta_Corrente, RM_Vlr_Debito IS NOT NULL, COALESCE(CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER), 0),"
        " RM_Cod_Emp, RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento";

    // The accounts summed in memory at most: once reached, their sums are
    // written and summing starts again, so that a return of a million
    // accounts holds a few megabytes. The sums only add up, so writing them
    // in parts gives the totals that one write gives.
    static constexpr std::size_t kMostAccounts = 1 << 16;

    // Drops the triggers; `db` must be inside a transaction.
    explicit AnswerTotals(const QSqlDatabase &db, std::size_t mostAccounts = kMostAccounts);

    // The debit of `row`, read from `column` on as kColumns gives it, now
    // answered `code`.
    void answered(const SqliteStatement &row, int column, QByteArrayView code);
    // Writes the sums and makes the triggers again.
    void write();

    // The statements that write the sums, for a check of how the engine
    // finds their rows.
    static QList<const char *> lookups();

private:
    // An account's change of counted debits, of those with a value and of
    // their centavos; a null account meets no unique index.
    struct Sums {
        qint64 debits = 0;
        qint64 values = 0;
        qint64 centavos = 0;
        bool nullAccount = false;
    };

    void writeGroups();
    void writeAccounts();

    QSqlDatabase m_db;
    std::size_t m_mostAccounts;
    // By the keys of SqliteStatement::appendKey(): the change of answered
    // debits of each group, the sums of each account.
    std::unordered_map<std::string, qint64> m_groups;
    std::unordered_map<std::string, Sums> m_accounts;
    std::string m_key;
};

} // namespace zel
