#pragma once

#include <QString>

namespace zel::test {

// SQL of two companies (1 "EMPRESA UM" AB, 2 "EMPRESA DOIS" CD) whose lot 7
// and return 3 share their numbers: company 1's lot 7 holds ANA 1.234,56,
// BEATRIZ 10,50, CARLOS 0,05 and a debit of an unregistered account; its
// return "RET0003.Dbt" answered 00, 01, 00, 00; its lot 8 was answered by
// "RET0003B.Dbt", also number 3; company 2's lot 7 holds DORA 999,99,
// answered by "OUTRO.Dbt", number 3.
// Their answers are recorded as the answers of these returns.
extern const QString kTwoCompaniesSharingNumbers;

// SQL recording the answers stored in the debits, as a fixture writes them,
// as the answers of the returns they name (see SchemaUpgrade).
extern const QString kRecordAnswers;

} // namespace zel::test
