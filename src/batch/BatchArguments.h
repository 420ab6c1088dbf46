#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace zel {

// The options and arguments given to one zel-batch command, read by its
// parser; every required one is there.
class BatchArguments {
public:
    // `callerFolder` is the folder zel-batch was called from.
    BatchArguments(const QCommandLineParser &parser, QString callerFolder);

    QString value(const char *option) const;
    bool isSet(const char *option) const;

    // The arguments after the options.
    qsizetype count() const { return m_arguments.size(); }
    const QString &argument(qsizetype index) const { return m_arguments.at(index); }

    // `name` as a file of the caller: a relative name is taken from the
    // caller's folder, not from the program folder that the opening of the
    // session makes current.
    QString callerFile(const QString &name) const;
    // The argument at `index` as a file of the caller.
    QString file(qsizetype index) const { return callerFile(argument(index)); }

    // The value of a numeric option, which the parser has checked.
    qint64 number(const char *option) const { return value(option).toLongLong(); }

private:
    const QCommandLineParser &m_parser;
    QStringList m_arguments;
    QString m_callerFolder;
};

} // namespace zel
