#pragma once

#include <QString>
#include <QValidator>

namespace zel {

// What may reach an edit field: every character through Trata_Tecla (no
// quotes, capitals), and for a numeric field through Somente_Numeros as
// well, except the characters of `kept` (a date's separator). Used for each
// key typed and, as a validator, for pasted and shown text.
class FieldFilter final : public QValidator {
public:
    FieldFilter(bool numeric, QObject *parent, QString kept = {});

    // The character as it reaches the field; null when it is dropped.
    QChar filter(QChar typed) const;
    State validate(QString &input, int &position) const override;

private:
    bool m_numeric;
    QString m_kept;
};

} // namespace zel
