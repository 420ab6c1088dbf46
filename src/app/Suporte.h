#pragma once

#include <QChar>
#include <QString>

namespace zel {
class Messages;
class Clock;
} // namespace zel

// Keystroke filters and the formatting and validation routines shared by the
// screens and the file writers.
namespace zel::Suporte {

// What a typed character becomes: `key` is null when the character is
// dropped; `nextField` asks the screen to move to the next field and select it.
struct KeyResult {
    QChar key;
    bool nextField = false;
};

// For every key typed in an edit screen: Enter moves to the next field,
// quotes are dropped, everything else is upper-cased.
KeyResult Trata_Tecla(QChar key);

// A text as an edit field would have taken it typed key by key through
// Trata_Tecla: quotes and Enter dropped, letters in capitals. For text that
// reaches a record without a field, such as zel-batch's options.
QString typedText(const QString &text);

// For numeric fields: digits, Backspace, code 26, Esc, comma, minus and full
// stop pass; everything else comes back null.
QChar Somente_Numeros(QChar key);

// A typed date as dd/mm/yyyy (ddmmyy and ddmmyyyy accepted); an invalid one
// is reported and replaced by today's date.
QString Formata_Data(const QString &typed, Messages &messages, const Clock &clock);

// True when the current account's check digit is right.
bool Valida_Conta(const QString &account);

// The account laid out with dots (7 or 8 characters), any other length unchanged.
QString Formata_Conta(const QString &account);

// The one form in which the tables hold an account that passed Valida_Conta,
// however it was typed: its digits, eight of them without a leading "0",
// laid out by Formata_Conta ("1,234,566" and "01.234.566" give 1.234.566).
QString storedAccount(const QString &account);

// Removes the accents from capital letters.
QString Remove_Acentos(const QString &text);

} // namespace zel::Suporte
