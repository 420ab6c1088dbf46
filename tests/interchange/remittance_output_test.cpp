#include "interchange/RemittanceOutput.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

namespace {

const QByteArray kOld = "old remittance\r\n";
const QByteArray kNew = "new remittance\r\n";
// Longer than one chunk of the comparison, and a copy of it differing only in its last byte.
const QByteArray kLong = QByteArray(300 * 1024, 'x');
const QByteArray kLongOther = QByteArray(300 * 1024 - 1, 'x') + 'y';

// Every file of the two folders, by "local/NAME" and "pickup/NAME".
using Folders = QMap<QString, QByteArray>;

// A company folder and a pickup folder holding the files of `state`.
class TwoFolders {
public:
    explicit TwoFolders(const Folders &state = {})
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("local"));
        QDir(m_dir.path()).mkpath(QStringLiteral("pickup"));
        for (auto it = state.begin(); it != state.end(); ++it) {
            QFile file(m_dir.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
    }
    QString local() const { return m_dir.filePath(QStringLiteral("local/DAAB0007.txt")); }
    QString pickup() const { return m_dir.filePath(QStringLiteral("pickup/DAAB0007.Txt")); }
    Folders state() const
    {
        Folders files;
        for (const char *folder : {"local", "pickup"}) {
            for (const QString &name :
                 QDir(m_dir.filePath(QLatin1String(folder))).entryList(QDir::Files | QDir::Hidden)) {
                QFile file(m_dir.filePath(QLatin1String(folder) + u'/' + name));
                file.open(QIODevice::ReadOnly);
                files.insert(QLatin1String(folder) + u'/' + name, file.readAll());
            }
        }
        return files;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class RemittanceOutputTest : public QObject {
    Q_OBJECT

private slots:
    // Killed after any step, a generation leaves the two copies alike, or
    // the new pickup copy with its local file staged, which the next run's
    // recovery puts in place; the recovery leaves nothing but the two copies.
    void aKillAfterAnyStepIsRecovered_data()
    {
        QTest::addColumn<Folders>("before");
        QTest::newRow("first generation") << Folders{};
        QTest::newRow("replacing both copies") << Folders{{"local/DAAB0007.txt", kOld}, {"pickup/DAAB0007.Txt", kOld}};
        QTest::newRow("pickup copy already taken") << Folders{{"local/DAAB0007.txt", kOld}};
    }
    void aKillAfterAnyStepIsRecovered()
    {
        QFETCH(Folders, before);
        QList<Folders> stops{before};
        {
            TwoFolders folders(before);
            RemittanceOutput output(folders.local(), folders.pickup());
            output.setStepObserver([&] { stops << folders.state(); });
            QVERIFY(!output.open());
            output.write(kNew);
            QVERIFY(!output.finish());
            QVERIFY(!output.publish());
        }
        QCOMPARE(stops.size(), 5);
        const Folders after{{"local/DAAB0007.txt", kNew}, {"pickup/DAAB0007.Txt", kNew}};
        QCOMPARE(stops.last(), after);

        for (qsizetype stop = 0; stop < stops.size(); ++stop) {
            const Folders &left = stops[stop];
            const bool published = left.value("pickup/DAAB0007.Txt") == kNew;
            // Under the final names, a local file newer than its pickup copy never shows.
            QVERIFY2(!(left.value("local/DAAB0007.txt") == kNew && !published), qPrintable(QString::number(stop)));

            TwoFolders folders(left);
            QVERIFY(!RemittanceOutput(folders.local(), folders.pickup()).recover());
            QCOMPARE(folders.state(), published ? after : before);
        }
    }

    // A staged local file is put in place only when the pickup copy under its
    // final name holds exactly its bytes: else the run was killed before the
    // pickup copy was published (while the user was asked, or while that copy
    // was made), and both copies stay as they were.
    void recoveryPublishesOnlyWhatThePickupCopyHolds_data()
    {
        QTest::addColumn<Folders>("left");
        QTest::addColumn<Folders>("after");
        const Folders old{{"local/DAAB0007.txt", kOld}, {"pickup/DAAB0007.Txt", kOld}};
        const auto with = [](Folders folders, const Folders &more) {
            folders.insert(more);
            return folders;
        };
        QTest::newRow("killed while asked") << with(old, {{"local/.DAAB0007.txt.tmp", kNew}}) << old;
        QTest::newRow("killed while asked, first generation")
            << Folders{{"local/.DAAB0007.txt.tmp", kNew}} << Folders{};
        QTest::newRow("killed while the pickup copy was made")
            << with(old, {{"local/.DAAB0007.txt.tmp", kNew}, {"pickup/.DAAB0007.Txt.tmp.xYz789", kNew.left(5)}}) << old;
        QTest::newRow("killed between the renames")
            << Folders{{"local/DAAB0007.txt", kOld}, {"local/.DAAB0007.txt.tmp", kNew}, {"pickup/DAAB0007.Txt", kNew}}
            << Folders{{"local/DAAB0007.txt", kNew}, {"pickup/DAAB0007.Txt", kNew}};
        QTest::newRow("killed between the renames, longer than a chunk")
            << Folders{{"local/.DAAB0007.txt.tmp", kLong}, {"pickup/DAAB0007.Txt", kLong}}
            << Folders{{"local/DAAB0007.txt", kLong}, {"pickup/DAAB0007.Txt", kLong}};
        QTest::newRow("pickup copy of the same size")
            << with(old, {{"local/.DAAB0007.txt.tmp", kOld.toUpper()}}) << old;
        QTest::newRow("pickup copy differing past the first chunk")
            << Folders{{"local/.DAAB0007.txt.tmp", kLong}, {"pickup/DAAB0007.Txt", kLongOther}}
            << Folders{{"pickup/DAAB0007.Txt", kLongOther}};
        QTest::newRow("pickup copy longer") << with(old, {{"local/.DAAB0007.txt.tmp", kOld.left(5)}}) << old;
    }
    void recoveryPublishesOnlyWhatThePickupCopyHolds()
    {
        QFETCH(Folders, left);
        QFETCH(Folders, after);
        TwoFolders folders(left);
        QVERIFY(!RemittanceOutput(folders.local(), folders.pickup()).recover());
        QCOMPARE(folders.state(), after);
    }

    // What a save killed half-way leaves beside the staged copies is removed;
    // other names stay, however alike.
    void recoveryRemovesTheTemporaryFilesOfACutSave()
    {
        const Folders earlier{{"local/DAAB0007.txt", kOld},
                              {"local/DAAB0007.txt.backup", kOld},
                              {"local/DAAB0008.txt", kOld},
                              {"pickup/DAAB0007.Txt", kOld}};
        Folders left = earlier;
        left.insert("local/.DAAB0007.txt.tmp.AbC123", kNew);
        left.insert("pickup/.DAAB0007.Txt.tmp.xYz789", kNew);
        left.insert("pickup/.daab0007.txt.tmp", kNew.left(5));
        TwoFolders folders(left);
        QVERIFY(!RemittanceOutput(folders.local(), folders.pickup()).recover());
        QCOMPARE(folders.state(), earlier);
    }
};

QTEST_GUILESS_MAIN(RemittanceOutputTest)
#include "remittance_output_test.moc"
