/*
 * Applies one character filter to single keys and to whole strings, rewriting a string in place
 * instead of rejecting it.
 */
#include "frame/screens/FieldFilter.h"

#include "app/Suporte.h"

namespace zel {

FieldFilter::FieldFilter(bool numeric, QObject *parent, QString kept)
    : QValidator(parent)
    , m_numeric(numeric)
    , m_kept(std::move(kept))
{
}

QChar FieldFilter::filter(QChar typed) const
{
    QChar key = Suporte::Trata_Tecla(typed).key;
    if (!key.isNull() && m_numeric && !m_kept.contains(key))
        key = Suporte::Somente_Numeros(key);
    return key;
}

QValidator::State FieldFilter::validate(QString &input, int &position) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBefore = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar key = filter(input[i]);
        if (key.isNull())
            continue;
        kept.append(key);
        // Only kept characters left of the cursor count: with the cursor at 5 and two of those
        // five dropped, it moves to 3.
        if (i < position)
            ++keptBefore;
    }
    input = kept;
    position = keptBefore;
    return Acceptable;
}

} // namespace zel
