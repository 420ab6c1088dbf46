#include "app/screens/PortugueseFileList.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

// The file dialog's list shows a file's date and size in Portuguese, under
// a system language that is not (the tests run under C.UTF-8).
class PortugueseFileListTest : public QObject {
    Q_OBJECT

private slots:
    void datesAndSizesInPortuguese();
};

void PortugueseFileListTest::datesAndSizesInPortuguese()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("bordero.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 30), QTime(14, 5)), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));

    QFileSystemModel files;
    files.setRootPath(dir.path());
    PortugueseFileList list;
    list.setSourceModel(&files);
    const QModelIndex root = list.mapFromSource(files.index(dir.path()));
    QTRY_COMPARE(list.rowCount(root), 2);
    QMap<QString, QStringList> shown;
    for (int row = 0; row < 2; ++row) {
        const QString name = list.index(row, 0, root).data().toString();
        shown[name] = {list.index(row, PortugueseFileList::kSizeColumn, root).data().toString(),
                       list.index(row, PortugueseFileList::kDateColumn, root).data().toString()};
    }
    QCOMPARE(shown.value(QStringLiteral("bordero.pdf")), (QStringList{"1,50 KiB", "30/12/2026 14:05"}));
    // A folder has no size, as in the dialog's own list.
    QCOMPARE(shown.value(QStringLiteral("pasta")).first(),
             files.index(dir.filePath(QStringLiteral("pasta")), PortugueseFileList::kSizeColumn).data().toString());
}

QTEST_MAIN(PortugueseFileListTest)
#include "portuguese_file_list_test.moc"
