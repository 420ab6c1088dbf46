#pragma once

#include "base/Centavos.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zel {

// What one return did, counted while it is applied: the records read by
// kind, the debits answered under each return code with their sum, the
// options and occurrences applied, the records skipped by cause with their
// first line numbers, and the sequence numbers of the bank missing before
// it. The return screen shows it and zel-batch prints it.
class ReturnSummary {
public:
    enum class Skip {
        NoSuchDebit,   // an F record whose company-use field names no debit
        OtherCompany,  // an F record naming a debit of another company
        UnknownKind,   // a line whose first character is no record code
        NoClient,      // a B record whose account is no client
        InvalidOption, // a B record without a real date or a digit for its type
        NoOpenDebit,   // a C record whose account has no debit without an answer
    };
    static constexpr int kSkipCauses = 6;
    // The line numbers of each cause kept for the summary.
    static constexpr int kFirstLines = 5;

    // Debits answered under one return code.
    struct CodeTotal {
        QByteArray code;
        qint64 debits = 0;
        Centavos sum;
    };
    struct Skipped {
        qint64 count = 0;
        std::vector<qint64> firstLines;
    };

    // A line read, by its first character (0 for an empty line).
    void read(char code) { ++m_byCode[static_cast<unsigned char>(code)]; }
    // A debit that received `code`, of `amount` (nothing when its value is no amount).
    void answered(QByteArrayView code, std::optional<Centavos> amount);
    void optionApplied() { ++m_options; }
    void occurrenceApplied() { ++m_occurrences; }
    void skipped(Skip cause, qint64 line);
    // The sequence number of this return after `last`, the company's last
    // one processed (none for its first return).
    void follows(qint64 sequenceNumber, std::optional<qint64> last);

    qint64 records(char code) const { return m_byCode[static_cast<unsigned char>(code)]; }
    qint64 lines() const;
    // Lines whose first character is none of A, B, C, E, F and Z.
    qint64 unknownKinds() const;
    const std::vector<CodeTotal> &codes() const { return m_codes; }
    // The sum of the debits answered "00": the amount collected.
    Centavos collected() const;
    qint64 optionsApplied() const { return m_options; }
    qint64 occurrencesApplied() const { return m_occurrences; }
    const Skipped &skips(Skip cause) const { return m_skips[static_cast<std::size_t>(cause)]; }
    // The bank's numbers skipped since the company's last return, as text
    // ("6", "6 e 7", "6 a 9"); empty when none is missing.
    QString missing() const;
    bool hasGap() const { return m_missingFrom <= m_missingTo; }

    // The summary as the lines of a message.
    QStringList text() const;

private:
    std::array<qint64, 256> m_byCode{};
    std::vector<CodeTotal> m_codes;
    qint64 m_options = 0;
    qint64 m_occurrences = 0;
    std::array<Skipped, kSkipCauses> m_skips{};
    qint64 m_missingFrom = 1;
    qint64 m_missingTo = 0;
};

} // namespace zel
