#pragma once

#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace zel {

// An amount of money as an exact whole number of centavos. Stored amounts are
// reais; they are rounded to centavos once, when read, and only centavos are
// ever added.
class Centavos {
public:
    constexpr Centavos() = default;
    constexpr explicit Centavos(qint64 value)
        : m_value(value)
    {
    }

    // A stored amount in reais (integer, real or decimal text with "." or ","
    // before the fraction) rounded half away from zero to centavos, the way
    // the database's ROUND(value * 100) does. Nothing for null, empty or
    // non-numeric values and for amounts beyond the range of centavos.
    static std::optional<Centavos> fromReais(const QVariant &stored);
    // The same for each kind of value the engine stores.
    static std::optional<Centavos> fromWholeReais(qint64 reais);
    static std::optional<Centavos> fromRealReais(double reais);
    static std::optional<Centavos> fromTextReais(QStringView text);
    // A field of digits, such as "000000000001005". Nothing when it holds
    // anything but digits or is empty.
    static std::optional<Centavos> fromDigits(QStringView digits);

    constexpr qint64 value() const { return m_value; }
    // As the program shows money, grouped by thousands as in Brazil:
    // 1234567 centavos as "12.345,67", 5 as "0,05", -5 as "-0,05".
    QString shown() const;

    // Adds `other`; false (and unchanged) when the sum would overflow.
    [[nodiscard]] bool tryAdd(Centavos other);

    friend constexpr bool operator==(Centavos, Centavos) = default;
    friend constexpr auto operator<=>(Centavos, Centavos) = default;

private:
    qint64 m_value = 0;
};

} // namespace zel
