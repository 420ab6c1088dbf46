#include "database/NameOrder.h"

#include <algorithm>

namespace zel {

namespace {

// Each capital with an accent and the letter it sorts with; the small
// letters are their lower-case forms.
struct Folding {
    char16_t accented;
    char16_t letter;
};
constexpr Folding kFoldings[] = {
    {u'À', u'A'}, {u'Á', u'A'}, {u'Â', u'A'}, {u'Ã', u'A'}, {u'Ä', u'A'}, {u'Ç', u'C'}, {u'È', u'E'}, {u'É', u'E'},
    {u'Ê', u'E'}, {u'Ë', u'E'}, {u'Ì', u'I'}, {u'Í', u'I'}, {u'Î', u'I'}, {u'Ï', u'I'}, {u'Ñ', u'N'}, {u'Ò', u'O'},
    {u'Ó', u'O'}, {u'Ô', u'O'}, {u'Õ', u'O'}, {u'Ö', u'O'}, {u'Ù', u'U'}, {u'Ú', u'U'}, {u'Û', u'U'}, {u'Ü', u'U'},
};

// `text` with every accented letter of one case replaced, in nested replace() calls.
QString replaced(QString text, bool small)
{
    for (const Folding &folding : kFoldings) {
        const QChar accented = small ? QChar(folding.accented).toLower() : QChar(folding.accented);
        text = QStringLiteral("replace(%1, '%2', '%3')").arg(text, accented, QChar(folding.letter));
    }
    return text;
}

char16_t foldedChar(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return char16_t(c - u'a' + u'A');
    for (const Folding &folding : kFoldings) {
        if (c == folding.accented || c == QChar(folding.accented).toLower().unicode())
            return folding.letter;
    }
    return c;
}

// The engine's trim(): blanks only.
QString trimmedBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString NameOrder::keyOf(const QString &nameColumn)
{
    return nameColumn + QStringLiteral("_Ordem");
}

QString NameOrder::capitalsOf(const QString &nameColumn)
{
    return nameColumn + QStringLiteral("_Maiusculas");
}

QStringList NameOrder::addColumns(const QString &table, const QString &nameColumn)
{
    const QString capitals = capitalsOf(nameColumn);
    const QString add = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT GENERATED ALWAYS AS (%3) VIRTUAL");
    return {
        add.arg(table, capitals, replaced(QStringLiteral("upper(trim(%1))").arg(nameColumn), false)),
        add.arg(table, keyOf(nameColumn),
                QStringLiteral("CASE WHEN %1 GLOB '*[^ -~]*' THEN %2 ELSE upper(trim(%1)) END || char(1) || trim(%1)")
                    .arg(nameColumn, replaced(capitals, true))),
    };
}

QString NameOrder::folded(const QString &name)
{
    QString text = trimmedBlanks(name);
    for (QChar &c : text)
        c = QChar(foldedChar(c.unicode()));
    return text;
}

QString NameOrder::startsWith(const QString &keyColumn)
{
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(keyColumn);
}

// Every key that starts with the folded answer lies between it and the
// answer followed by the highest character.
QVariantList NameOrder::startsWithValues(const QString &answer)
{
    const QString prefix = folded(answer);
    return {prefix, prefix + QString::fromUcs4(U"\U0010FFFF")};
}

bool NameOrder::isName(const QString &answer)
{
    return std::any_of(answer.cbegin(), answer.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace zel
