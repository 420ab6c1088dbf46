/*
 * Gathers the counters of one return and turns them into the Portuguese text shown to the user.
 * While records are applied, read(), answered() and skipped() add to the totals, and follows()
 * sets the range of missing sequence numbers. The queries derive their results from those counters
 * on each call, so they can be asked at any time. text() puts them together in a fixed order.
 */
#include "interchange/ReturnSummary.h"

#include <QLocale>

#include <algorithm>

namespace zel {

namespace {

// Both the order in which text() lists the kinds and the set that unknownKinds() takes as known. A
// kind left out here would be shown under "outros".
constexpr char kKinds[] = {'A', 'F', 'B', 'C', 'E', 'Z'};

QString count(qint64 value)
{
    // Groups thousands the Brazilian way, 1234567 as "1.234.567", whatever the system's locale.
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return brazil.toString(value);
}

QString causeText(ReturnSummary::Skip cause)
{
    // There is no default case; a value outside the enum gives an empty text. A new cause needs
    // its text here and a higher kSkipCauses, which sizes the array and bounds the loop in text().
    switch (cause) {
    case ReturnSummary::Skip::NoSuchDebit:
        return QStringLiteral("débito inexistente");
    case ReturnSummary::Skip::OtherCompany:
        return QStringLiteral("débito de outra empresa");
    case ReturnSummary::Skip::UnknownKind:
        return QStringLiteral("tipo de registro desconhecido");
    case ReturnSummary::Skip::NoClient:
        return QStringLiteral("opção de cliente não cadastrado");
    case ReturnSummary::Skip::InvalidOption:
        return QStringLiteral("opção sem data ou tipo válido");
    case ReturnSummary::Skip::NoOpenDebit:
        return QStringLiteral("ocorrência sem débito em aberto");
    }
    return {};
}

// "(linha 5)", "(linhas 5, 9, ...)".
QString linesText(const ReturnSummary::Skipped &skipped)
{
    QStringList numbers;
    for (const qint64 line : skipped.firstLines)
        numbers << count(line);
    // The count goes on after the stored numbers stop, so seven skipped lines show five numbers
    // followed by "...".
    if (skipped.count > qint64(skipped.firstLines.size()))
        numbers << QStringLiteral("...");
    return (skipped.count == 1 ? QStringLiteral(" (linha ") : QStringLiteral(" (linhas ")) + numbers.join(u", ") + u')';
}

} // namespace

void ReturnSummary::answered(QByteArrayView code, std::optional<Centavos> amount)
{
    // m_codes stays sorted by code, which this binary search relies on and which also gives text()
    // its ascending order.
    auto at = std::lower_bound(m_codes.begin(), m_codes.end(), code,
                               [](const CodeTotal &total, QByteArrayView wanted) { return total.code < wanted; });
    // The code is copied into the new entry because the view may point into a line buffer that is
    // reused.
    if (at == m_codes.end() || at->code != code)
        at = m_codes.insert(at, CodeTotal{code.toByteArray(), 0, Centavos()});
    // Counted even without an amount; such a debit only leaves the sum unchanged.
    ++at->debits;
    if (amount)
        (void)at->sum.tryAdd(*amount);
}

void ReturnSummary::skipped(Skip cause, qint64 line)
{
    Skipped &skipped = m_skips[static_cast<std::size_t>(cause)];
    // Every line is counted, but only the first five numbers are stored, so a file with many bad
    // lines does not grow the list.
    if (++skipped.count <= kFirstLines)
        skipped.firstLines.push_back(line);
}

void ReturnSummary::follows(qint64 sequenceNumber, std::optional<qint64> last)
{
    // A first return, a repeated number and the direct successor leave the initial range 1 to 0,
    // which hasGap() reads as no gap. With 5 as the last, 6 returns here, while 8 sets the range 6
    // to 7.
    if (!last || sequenceNumber <= *last + 1)
        return;
    m_missingFrom = *last + 1;
    m_missingTo = sequenceNumber - 1;
}

qint64 ReturnSummary::lines() const
{
    // Adds all 256 counters, so empty lines, counted under 0, and unknown kinds are included.
    qint64 total = 0;
    for (const qint64 n : m_byCode)
        total += n;
    return total;
}

qint64 ReturnSummary::unknownKinds() const
{
    qint64 known = 0;
    for (const char kind : kKinds)
        known += records(kind);
    return lines() - known;
}

Centavos ReturnSummary::collected() const
{
    // Without any debit under "00" the result is a zero amount.
    const auto paid =
        std::find_if(m_codes.begin(), m_codes.end(), [](const CodeTotal &total) { return total.code == "00"; });
    return paid == m_codes.end() ? Centavos() : paid->sum;
}

QString ReturnSummary::missing() const
{
    if (!hasGap())
        return {};
    const QString from = QString::number(m_missingFrom);
    if (m_missingFrom == m_missingTo)
        return from;
    // Two neighbours are joined by "e", a longer range by "a". After 5, return 7 gives "6", return
    // 8 gives "6 e 7" and return 10 gives "6 a 9".
    return from + (m_missingTo == m_missingFrom + 1 ? QStringLiteral(" e ") : QStringLiteral(" a "))
        + QString::number(m_missingTo);
}

QStringList ReturnSummary::text() const
{
    // Kinds that did not occur are left out, and an empty file shows the total without
    // parentheses.
    QStringList kinds;
    for (const char kind : kKinds) {
        if (records(kind) > 0)
            kinds << QChar::fromLatin1(kind) + QStringLiteral(": ") + count(records(kind));
    }
    if (unknownKinds() > 0)
        kinds << QStringLiteral("outros: ") + count(unknownKinds());
    QStringList text{QStringLiteral("Registros lidos: ") + count(lines())
                     + (kinds.isEmpty() ? QString() : QStringLiteral(" (") + kinds.join(u", ") + u')')};
    for (const CodeTotal &total : m_codes)
        text << QStringLiteral("Código ") + QString::fromLatin1(total.code) + QStringLiteral(": ") + count(total.debits)
                + QStringLiteral(" débito(s), ") + total.sum.shown();
    text << QStringLiteral("Valor arrecadado (código 00): ") + collected().shown()
         << QStringLiteral("Opções (B) aplicadas: ") + count(m_options)
         << QStringLiteral("Ocorrências (C) aplicadas: ") + count(m_occurrences);
    qint64 skippedLines = 0;
    for (const Skipped &skipped : m_skips)
        skippedLines += skipped.count;
    text << QStringLiteral("Registros ignorados: ") + count(skippedLines);
    // Follows the order of the enum; causes that never occurred get no line, though the total
    // above is shown even when it is 0.
    for (int cause = 0; cause < kSkipCauses; ++cause) {
        const Skipped &skipped = m_skips[static_cast<std::size_t>(cause)];
        if (skipped.count > 0)
            text << QStringLiteral("  ") + causeText(Skip(cause)) + QStringLiteral(": ") + count(skipped.count)
                    + linesText(skipped);
    }
    if (hasGap())
        text << QStringLiteral("Retornos do banco não recebidos (NSA): ") + missing();
    return text;
}

} // namespace zel
