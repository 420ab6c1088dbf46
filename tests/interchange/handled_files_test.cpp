#include "database/Database.h"
#include "interchange/ReturnFileAction.h"
#include "support/ReturnRecords.h"
#include "support/SessionFixture.h"
#include "support/SyncFault.h"

#include <QDir>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace zel;
using namespace zel::test;
using Mode = ReturnFileAction::Mode;

// How the handled interchange files reach their folders: what was applied is
// what is filed, a failed sync loses nothing, and no link is followed.
class HandledFilesTest : public QObject, private test::SessionFixture {
    Q_OBJECT

public:
    HandledFilesTest()
        : SessionFixture(QDateTime(QDate(2024, 3, 6), QTime(10, 0)))
    {
    }

private:
    QString returnFolder() const { return m_folder->file(QStringLiteral("EDI/Retorno")); }

    ActionOutcome process(const QString &folder, const QString &name, Mode mode = Mode::ProcessReturns)
    {
        return ReturnFileAction(*m_context, mode).run(folder, name);
    }

    QString debits() const
    {
        QString text;
        QSqlQuery rows =
            Database::exec(m_context->database(), u"SELECT RM_Id, RM_Cod_Retorno FROM ZEL_Remessas ORDER BY RM_Id"_qs);
        while (rows.next())
            text += rows.value(0).toString() + u'=' + rows.value(1).toString() + u' ';
        return text;
    }

    // The bank's program putting a new file in the place of `path`, as it
    // does: written under another name, renamed over it.
    static void replaceByRename(const QString &path, const QByteArray &bytes, const QDateTime &time)
    {
        QFile file(path + u".new"_qs);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        if (time.isValid())
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0);
    }

    const QByteArray m_first = lines({returnHeader(), returnResult("57", "00", "20240305")});
    const QByteArray m_second = lines({returnHeader(), returnResult("57", "01", "20240305")});

private slots:
    void init()
    {
        newFolder();
        m_folder->sql(kReturnCompany);
        m_folder->sql(u"INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                      "VALUES (57, 1, 7, '1.234.566')"_qs);
        for (const char *folder : {"EDI/Retorno", "Retornos", "Ret_Proc", "fora"})
            QDir().mkpath(m_folder->file(QLatin1String(folder)));
        openSession();
        useStoredCompany(1);
        m_context->useParameters({.returns = returnFolder()});
    }

    void cleanup() { closeSession(); }

    // The bank's program writes a new return of the same name once the
    // first is applied, as it is about to be moved (here while its bytes are
    // synced), with the same size and time or not: the return applied is
    // filed, the new one stays to be applied. On another file system the
    // return is copied, and the new one is not removed after the copy.
    void aReturnReplacedBeforeItsMoveStaysUnapplied_data()
    {
        QTest::addColumn<bool>("sameTime");
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("same size and time") << true << false;
        QTest::newRow("another time") << false << false;
        QTest::newRow("same size and time, copied") << true << true;
    }
    void aReturnReplacedBeforeItsMoveStaysUnapplied()
    {
        QFETCH(bool, sameTime);
        QFETCH(bool, elsewhere);
        QTemporaryDir other(QStringLiteral("/dev/shm/zel-XXXXXX"));
        if (elsewhere && (!other.isValid() || QStorageInfo(other.path()) == QStorageInfo(m_folder->path())))
            QSKIP("no second file system here");
        const QString folder = elsewhere ? other.path() : returnFolder();
        const QString path = folder + u"/RET.Dbt"_qs;
        replaceByRename(path, m_first, {});
        const QDateTime time = QFileInfo(path).lastModified();
        m_context->useParameters({.returns = folder});
        ActionOutcome outcome = ActionOutcome::Failed;
        {
            const SyncFault swap([&](const QString &synced) {
                if (synced == path && debits() == u"57=00 "_qs)
                    replaceByRename(path, m_second, sameTime ? time : QDateTime());
                return false;
            });
            outcome = process(folder, u"RET.Dbt"_qs);
        }
        QCOMPARE(outcome, ActionOutcome::Done);
        QCOMPARE(debits(), u"57=00 "_qs);
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/RET.Dbt")), m_first);
        QFile left(path);
        QVERIFY(left.open(QIODevice::ReadOnly));
        QCOMPARE(left.readAll(), m_second);
    }

    // A return on another file system is copied to Ret_Proc and removed. A
    // failed sync of the copy or of Ret_Proc keeps the return where it was;
    // otherwise the copy and its folder are synced before the return is
    // removed, and the return's folder after.
    void aCopyIsSyncedBeforeTheReturnIsRemoved_data()
    {
        QTest::addColumn<QString>("failing"); // what fails to sync: nothing, the copy or its folder
        QTest::newRow("synced") << "";
        QTest::newRow("copy") << "Ret_Proc/RET.Dbt";
        QTest::newRow("folder") << "Ret_Proc";
    }
    void aCopyIsSyncedBeforeTheReturnIsRemoved()
    {
        QFETCH(QString, failing);
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/zel-XXXXXX"));
        if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()) == QStorageInfo(m_folder->path()))
            QSKIP("no second file system here");
        const QString path = elsewhere.filePath(QStringLiteral("RET.Dbt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_first) == m_first.size());
        file.close();
        m_context->useParameters({.returns = elsewhere.path()});
        const QString processed = m_folder->file(QStringLiteral("Ret_Proc"));
        ActionOutcome outcome = ActionOutcome::Failed;
        QStringList synced;
        {
            const SyncFault fault(
                [&](const QString &syncedPath) { return !failing.isEmpty() && syncedPath == m_folder->file(failing); });
            outcome = process(elsewhere.path(), u"RET.Dbt"_qs);
            synced = fault.synced();
        }
        if (!failing.isEmpty()) {
            QCOMPARE(outcome, ActionOutcome::Stayed);
            const QString failure = m_messages.texts().value(0);
            QVERIFY2(failure.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(failure));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), m_first);
            return;
        }
        QCOMPARE(outcome, ActionOutcome::Done);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/RET.Dbt")), m_first);
        const QStringList last = synced.mid(synced.indexOf(processed + u"/RET.Dbt"_qs));
        QCOMPARE(last, (QStringList{processed + u"/RET.Dbt"_qs, processed, elsewhere.path()}));
    }

    // A link planted in a folder of the program, or chosen as the file to
    // handle, is never written through nor moved: a return, client file or
    // bank report that is a link is refused; a link where the copy of a
    // return goes is replaced by the copy.
    void linksAreNeverFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("return") << "EDI/Retorno/RET6.Dbt" << 1 << true;
        QTest::newRow("client file") << "EDI/Retorno/RET6.Cad" << 2 << true;
        QTest::newRow("bank report") << "EDI/Retorno/RET6.Rel" << 1 << true;
        QTest::newRow("copy of the return") << "Retornos/RET6.Dbt" << 1 << false;
    }
    void linksAreNeverFollowed()
    {
        QFETCH(QString, link);
        QFETCH(int, mode);
        QFETCH(bool, refused);
        const QString name = QFileInfo(link).fileName();
        const QString outside = m_folder->file(QStringLiteral("fora/alvo"));
        m_folder->write(QStringLiteral("fora/alvo"), m_first);
        if (!refused)
            m_folder->write(u"EDI/Retorno/"_qs + name, m_second);
        QVERIFY(QFile::link(outside, m_folder->file(link)));
        const QString before = debits();

        const ActionOutcome outcome = process(returnFolder(), name, Mode(mode));

        QCOMPARE(m_folder->read(QStringLiteral("fora/alvo")), m_first);
        if (refused) {
            QCOMPARE(outcome, ActionOutcome::Refused);
            QCOMPARE(m_messages.texts(),
                     QStringList{u"O arquivo "_qs + m_folder->file(link) + u" não é um arquivo comum."_qs});
            QCOMPARE(debits(), before);
            QVERIFY(QFileInfo(m_folder->file(link)).isSymLink());
            QVERIFY(!QFileInfo::exists(m_folder->file(u"Ret_Proc/"_qs + name)));
            QVERIFY(!QFileInfo::exists(m_folder->file(u"Retornos/"_qs + name)));
            return;
        }
        QCOMPARE(outcome, ActionOutcome::Done);
        QVERIFY(!QFileInfo(m_folder->file(link)).isSymLink());
        QCOMPARE(m_folder->read(link), m_second);
    }
};

QTEST_GUILESS_MAIN(HandledFilesTest)
#include "handled_files_test.moc"
