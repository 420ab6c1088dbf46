/*
 * Finds a valid account by trying check digits 0 to 9 on a seven-digit base, so n = 5 tries
 * 1000005 with each digit.
 */
#include "support/Accounts.h"

#include "app/Suporte.h"

namespace zel::test {

QString validAccount(qint64 n)
{
    const QString base = QString::number(1000000 + n).rightJustified(7, u'0');
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString account = Suporte::Formata_Conta(base + QLatin1Char(digit));
        if (Suporte::Valida_Conta(account))
            return account;
    }
    qFatal("no check digit makes %s valid", qPrintable(base));
}

} // namespace zel::test
