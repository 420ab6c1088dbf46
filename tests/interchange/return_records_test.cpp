/*
 * Checks the reading of fixed-position text records in layers: bytes are split into lines, lines
 * are cut into fields by position, and fields become accounts, dates, names and numbers. The table
 * of line endings feeds two tests, so a row added there must also hold when reading resumes at an
 * offset. Field positions count from 1, and a line that ends early gives the part that exists, or
 * an empty value, instead of an error. The readers run over in-memory buffers, so no test needs a
 * file on disk.
 */
#include "interchange/CounterText.h"
#include "interchange/ImportLine.h"
#include "interchange/LineReader.h"
#include "interchange/RecordFields.h"
#include "interchange/RecordLine.h"

#include <QBuffer>
#include <QtTest>

using namespace zel;

namespace {

// Latin-1 maps each byte to the character of the same value, so NUL and high bytes reach the
// comparison unchanged. Each line is copied into the list before the next read, so the result does
// not depend on how long the reader's view stays valid.
QStringList readAll(const QByteArray &data, qsizetype maxLine = LineReader::kMaxLine)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, maxLine);
    QStringList lines;
    QByteArrayView line;
    while (reader.next(line))
        lines << QString::fromLatin1(line);
    return lines;
}

} // namespace

class ReturnRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void readsLinesWhateverTheirEnding_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("A1\r\nF2\r\n") << QStringList{"A1", "F2"};
        QTest::newRow("LF alone") << QByteArray("A1\nF2\n") << QStringList{"A1", "F2"};
        QTest::newRow("CR alone") << QByteArray("A1\rF2\r") << QStringList{"A1", "F2"};
        QTest::newRow("mixed, empty line kept") << QByteArray("A1\r\n\nF2\rB3") << QStringList{"A1", "", "F2", "B3"};
        QTest::newRow("last line without ending") << QByteArray("A1\r\nF2") << QStringList{"A1", "F2"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The size is passed because a QByteArray built from a bare literal stops at the first
        // NUL: A, NUL, B, CR and LF make 5.
        QTest::newRow("NUL bytes stay in the line")
            << QByteArray("A\0B\r\n", 5) << QStringList{QString::fromLatin1("A\0B", 3)};
        // A CR LF split by the reader's 64 KiB chunk is still one ending.
        QTest::newRow("CR LF across chunks")
            << (QByteArray(65535, 'x') + "\r\nF") << QStringList{QString(65535, u'x').left(LineReader::kMaxLine), "F"};
    }
    // In the chunk row 65535 x's and the CR fill 65536 bytes, so the LF is the first byte of the
    // next chunk; counted as an ending of its own it would add an empty line before F. The
    // expected x's go through left(kMaxLine), which keeps the row right whatever the limit is.
    void readsLinesWhateverTheirEnding()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        QCOMPARE(readAll(data), lines);
    }

    // Past any line, a reader seeked to the next line's offset reads the
    // lines that follow, also after a CR whose LF is still unread.
    void resumesAtTheNextLineOffset_data() { readsLinesWhateverTheirEnding_data(); }
    void resumesAtTheNextLineOffset()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        // The bound is inclusive: after the last line the offset must leave nothing to read, and
        // for the empty file that is the one case tested.
        for (int read = 0; read <= lines.size(); ++read) {
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            LineReader reader(buffer);
            QByteArrayView line;
            for (int i = 0; i < read; ++i)
                QVERIFY(reader.next(line));
            // For "A1\r\nF2\r\n" the offset after one line must be 4. With 3, the rest would start
            // at the LF and give an empty line before F2. The offset counts bytes of the data, not
            // of the returned line, which may have been cut.
            const qint64 offset = reader.nextLineOffset();
            QCOMPARE(readAll(data.mid(offset)), lines.mid(read));
        }
    }

    // Ten megabytes without an ending: one line, cut to the limit.
    void cutsALineWithoutEndAtTheLimit()
    {
        // The expected first line is A2 and 198 nines. The nines past the limit must be dropped,
        // not handed out as further lines, hence exactly two lines.
        const QByteArray huge = "A2" + QByteArray(10 * 1024 * 1024, '9');
        const QStringList lines = readAll(huge + "\r\nF1", 200);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString::fromLatin1(huge.left(200)));
        QCOMPARE(lines[1], u"F1"_qs);
    }

    // The text keeps its blanks, while the number ignores those around the digits and accepts
    // digits alone: a sign, a letter or a blank between digits gives no number.
    void cutsFieldsByPosition_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number"); // -1: not a number
        QTest::newRow("inside") << QByteArray("A2123456") << 3 << 4 << "1234" << qint64(1234);
        QTest::newRow("cut by the end of a short line") << QByteArray("A212") << 3 << 4 << "12" << qint64(12);
        QTest::newRow("beyond the end") << QByteArray("A2") << 74 << 6 << "" << qint64(-1);
        QTest::newRow("blanks around digits") << QByteArray("F  57   ") << 2 << 7 << "  57   " << qint64(57);
        QTest::newRow("letters") << QByteArray("A00A007") << 2 << 6 << "00A007" << qint64(-1);
        QTest::newRow("inner blank") << QByteArray("F5 7") << 2 << 3 << "5 7" << qint64(-1);
        QTest::newRow("sign") << QByteArray("F-57") << 2 << 3 << "-57" << qint64(-1);
        // Twenty nines exceed the largest qint64, which has 19 digits, so the field has no number
        // rather than a wrapped one.
        QTest::newRow("overflow") << QByteArray("F99999999999999999999") << 2 << 20 << "99999999999999999999"
                                  << qint64(-1);
        // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this
        // row tells the two apart.
        QTest::newRow("code page") << QByteArray("A\x80\xe9") << 2 << 2 << QString::fromUtf8("€é") << qint64(-1);
    }
    void cutsFieldsByPosition()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, start);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(qint64, number);
        const RecordLine record(line);
        QCOMPARE(record.text(start, width), text);
        // -1 can stand for "no number" because a field with a sign is refused, so no field reads
        // as -1.
        QCOMPARE(record.number(start, width).value_or(-1), number);
    }

    void readsTheAccountOfAReturnRecord_data()
    {
        QTest::addColumn<QByteArray>("field"); // positions 31-40
        QTest::addColumn<QString>("account");
        QTest::newRow("seven digits") << QByteArray("0001234567") << "1.234.567";
        QTest::newRow("eight digits") << QByteArray("0012345678") << "12.345.678";
        QTest::newRow("position 33 is zero") << QByteArray("0000123456") << "0.123.456";
        QTest::newRow("line cut before the account") << QByteArray("00012") << "12";
    }
    void readsTheAccountOfAReturnRecord()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, account);
        // The letter and 29 blanks fill positions 1 to 30, so the field starts at 31. In
        // 0000123456 the zero at position 33 is dropped and the seven digits after it are kept,
        // zero included: 0.123.456.
        const QByteArray line = "B" + QByteArray(29, ' ') + field;
        QCOMPARE(RecordLine(line).account(), account);
        QCOMPARE(RecordLine("F" + QByteArray(43, ' ') + "20240305").date(45), u"05/03/2024"_qs);
    }

    void readsAnImportLine_data()
    {
        QTest::addColumn<QByteArray>("accountField"); // positions 56-69
        QTest::addColumn<QString>("account");
        QTest::newRow("check digit after a dash") << QByteArray("00001234567-8") << "12.345.678";
        QTest::newRow("leading zero dropped") << QByteArray("0001234567") << "1.234.567";
        QTest::newRow("dotted") << QByteArray("   1.234.566  ") << "1.234.566";
        QTest::newRow("six digits") << QByteArray("123456") << "123456";
        QTest::newRow("no digits") << QByteArray("conta") << "";
        QTest::newRow("line ends before the account") << QByteArray() << "";
    }
    void readsAnImportLine()
    {
        QFETCH(QByteArray, accountField);
        QFETCH(QString, account);
        // Name and id are padded to 30 and 25 bytes, which puts the account at position 56. The
        // digit after the dash belongs to the account: 00001234567-8 becomes 12.345.678. Six
        // digits stay without dots, and accountField() still returns the bytes as they came.
        const QByteArray line = QByteArray("jo\xe3o da silva \xdf\xb5").leftJustified(30, ' ')
            + QByteArray("ID-7").leftJustified(25, ' ') + accountField;
        const ImportLine import(line);
        QCOMPARE(import.account(), account);
        QCOMPARE(import.accountField(), QByteArrayView(accountField));
        // Capitals letter by letter: the sharp s and the micro sign stay.
        QCOMPARE(import.name(), QString::fromUtf8("JOÃO DA SILVA ßµ").leftJustified(30, u' '));
        QCOMPARE(import.clientId(), u"ID-7"_qs.leftJustified(25, u' '));
    }

    void cutsLinesIntoTheirRecordFields()
    {
        const QByteArray header = QByteArray("A21234                EMPRESA TESTE       997VELANTIS            "
                                             "20240305000007")
            + "04DEBITO AUTOMATICO";
        // The record letter is not a field: index 0 is the 2 at position 2 and index 1 starts at
        // position 3. Values keep their padding.
        const records::ParsedRecord a = records::parse(header);
        QVERIFY(a.known);
        QCOMPARE(a.fields[1].name, u"convenio"_qs);
        QCOMPARE(a.fields[1].value, u"1234"_qs.leftJustified(20, u' '));
        QCOMPARE(a.fields[2].value, u"EMPRESA TESTE"_qs.leftJustified(20, u' '));
        QCOMPARE(a.fields[6].value, u"000007"_qs);
        QCOMPARE(a.fields[8].value, u"DEBITO AUTOMATICO"_qs);

        // The last value is the seven characters left at the end of the line, neither padded nor
        // refused.
        const records::ParsedRecord j = records::parse("J00000720240305000003000000000000010052024030");
        QCOMPARE(j.fields.size(), 5);
        QCOMPARE(j.fields[3].value, u"00000000000001005"_qs);
        QCOMPARE(j.fields[4].value, u"2024030"_qs);

        const records::ParsedRecord d = records::parse("D0000");
        QVERIFY(!d.known);
        QVERIFY(d.fields.isEmpty());
    }

    void formatsTheCounterWithThousands()
    {
        QCOMPARE(counterText(1500, 1500), u" Contador: 1.500 de 1.500 "_qs);
        QCOMPARE(counterText(7, 1234567), u" Contador: 7 de 1.234.567 "_qs);
    }
};

QTEST_GUILESS_MAIN(ReturnRecordsTest)
#include "return_records_test.moc"
