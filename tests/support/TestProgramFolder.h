#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>

namespace zel::test {

// A temporary program folder holding fresh copies of the delivered databases
// and the given subfolders.
class TestProgramFolder {
public:
    explicit TestProgramFolder(const QStringList &subfolders = {});

    const QString &path() const { return m_path; }
    QString file(const QString &relative) const { return m_path + u'/' + relative; }
    QString database() const { return file(QStringLiteral("ZEL.mdb")); }
    // Writes `bytes` to a file under the folder, creating its folders.
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    // Runs SQL statements (separated by ";") on ZEL.mdb through a short-lived connection.
    void sql(const QString &statements) const;
    // Runs `query` on ZEL.mdb through a short-lived connection: one text per
    // row, its columns joined by "|", a NULL shown as "<null>".
    QStringList rows(const QString &query) const;
    // The first column of the first row of `query` on ZEL.mdb, through a
    // short-lived connection; invalid when there is no row.
    QVariant value(const QString &query) const;
    // Runs `rows` on ZEL.mdb through a short-lived connection, in one transaction.
    void fill(const std::function<void(const QSqlDatabase &)> &rows) const;
    // Creates the parameter table, which the delivered database lacks, with one
    // row: the remittance, return, transfer program and reprint paths.
    void setParametros(const QString &remessa, const QString &retorno, const QString &arquivo,
                       const QString &reimpressao) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace zel::test
