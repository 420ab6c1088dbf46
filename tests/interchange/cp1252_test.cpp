/*
 * Checks the Windows-1252 conversion both ways: text the code page holds survives a round trip,
 * other text is refused, and bytes it leaves undefined are not text.
 */
#include "base/Cp1252.h"

#include <QtTest>

using namespace zel;

class Cp1252Test : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void refusesWhatTheCodePageLacks();
    void undefinedBytesAreNotText();
};

void Cp1252Test::roundTrip()
{
    const QString text = QStringLiteral("AÇÃO ção €‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ÿ");
    const auto bytes = Cp1252::encode(text);
    QVERIFY(bytes);
    // One byte for each character.
    QCOMPARE(bytes->size(), text.size());
    QCOMPARE(bytes->at(0), 'A');
    QCOMPARE(quint8(bytes->at(1)), quint8(0xC7));
    // The euro sign stands at index 9, after "AÇÃO ção ".
    QCOMPARE(quint8(bytes->at(9)), quint8(0x80));
    QCOMPARE(Cp1252::decode(*bytes), text);
    QVERIFY(Cp1252::isText(*bytes));
}

void Cp1252Test::refusesWhatTheCodePageLacks()
{
    QVERIFY(!Cp1252::encode(QStringLiteral("AB\u0100")));
    // The index counts from 0 and points at Ā.
    QCOMPARE(Cp1252::firstUnencodable(QStringLiteral("AB\u0100C")), 2);
    QCOMPARE(Cp1252::firstUnencodable(QStringLiteral("ABC")), -1);
    QVERIFY(!Cp1252::encode(QStringLiteral("日本")));
}

void Cp1252Test::undefinedBytesAreNotText()
{
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '\0'})
        QVERIFY(!Cp1252::isText(QByteArray("AB") + byte));
    // Decoding does not fail on an undefined byte: 81 becomes U+0081.
    QCOMPARE(Cp1252::decode(QByteArray("\x81")), QString(QChar(0x81)));
}

QTEST_GUILESS_MAIN(Cp1252Test)
#include "cp1252_test.moc"
