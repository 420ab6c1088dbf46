#include "interchange/ImportLine.h"

#include "app/Suporte.h"
#include "base/Cp1252.h"
#include "interchange/RecordBuilder.h"
#include "interchange/RecordLine.h"

namespace zel {

namespace {

// Upper case letter by letter, keeping a letter whose capital the code page
// lacks (the micro sign) and never changing the length (the sharp s).
QString capitals(QString text)
{
    for (QChar &c : text) {
        const QChar upper = c.toUpper();
        const char16_t u = upper.unicode();
        if (Cp1252::firstUnencodable(QStringView(&u, 1)) < 0)
            c = upper;
    }
    return text;
}

} // namespace

QString ImportLine::name() const
{
    return capitals(RecordLine(m_bytes).text(1, 30));
}

QString ImportLine::clientId() const
{
    return RecordLine(m_bytes).text(31, 25);
}

QByteArrayView ImportLine::accountField() const
{
    return RecordLine(m_bytes).field(56, 14);
}

QString ImportLine::account() const
{
    return Suporte::storedAccount(digitsOf(RecordLine(m_bytes).text(56, 14)).right(8));
}

} // namespace zel
