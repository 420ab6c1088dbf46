/*
 * Turns a screen mode into text that makes a failed comparison readable. screenModeName visits the
 * variant, and overload resolution picks the name function for the type it holds. toString builds
 * on that text and gives QCOMPARE the form it prints.
 */
#include "support/ScreenModeName.h"

#include <QTest>

namespace zel {

namespace {

// A variant without a mode holds monostate, whose empty text toString later replaces.
QString name(std::monostate)
{
    return {};
}

QString name(CompanyListMode mode)
{
    // Without a default label the compiler can warn about an enumerator that has no case here.
    switch (mode) {
    case CompanyListMode::Browse:
        return QStringLiteral("CompanyListMode::Browse");
    case CompanyListMode::MandatoryChoice:
        return QStringLiteral("CompanyListMode::MandatoryChoice");
    }
    // Reached only by a value without a case: a 9 cast to the enum would read
    // "CompanyListMode(9)".
    return QStringLiteral("CompanyListMode(%1)").arg(int(mode));
}

// The compiler checks the labels but not the strings, so renaming an enumerator means changing its
// text by hand too.
QString name(FilePickerMode mode)
{
    switch (mode) {
    case FilePickerMode::ConsultarRemessa:
        return QStringLiteral("FilePickerMode::ConsultarRemessa");
    case FilePickerMode::ConsultarRetorno:
        return QStringLiteral("FilePickerMode::ConsultarRetorno");
    case FilePickerMode::Bordero:
        return QStringLiteral("FilePickerMode::Bordero");
    case FilePickerMode::Critica:
        return QStringLiteral("FilePickerMode::Critica");
    case FilePickerMode::Reimpressao:
        return QStringLiteral("FilePickerMode::Reimpressao");
    }
    return QStringLiteral("FilePickerMode(%1)").arg(int(mode));
}

QString name(FolderPickerMode mode)
{
    switch (mode) {
    // This None is a real enumerator and gets a name, unlike the empty text of a variant that
    // holds no mode.
    case FolderPickerMode::None:
        return QStringLiteral("FolderPickerMode::None");
    case FolderPickerMode::Remittances:
        return QStringLiteral("FolderPickerMode::Remittances");
    case FolderPickerMode::Returns:
        return QStringLiteral("FolderPickerMode::Returns");
    case FolderPickerMode::TransferProgram:
        return QStringLiteral("FolderPickerMode::TransferProgram");
    case FolderPickerMode::Reprints:
        return QStringLiteral("FolderPickerMode::Reprints");
    }
    return QStringLiteral("FolderPickerMode(%1)").arg(int(mode));
}

QString name(LotRegisterMode mode)
{
    switch (mode) {
    case LotRegisterMode::Consult:
        return QStringLiteral("LotRegisterMode::Consult");
    case LotRegisterMode::Delete:
        return QStringLiteral("LotRegisterMode::Delete");
    case LotRegisterMode::Repeat:
        return QStringLiteral("LotRegisterMode::Repeat");
    case LotRegisterMode::Remittance:
        return QStringLiteral("LotRegisterMode::Remittance");
    }
    return QStringLiteral("LotRegisterMode(%1)").arg(int(mode));
}

QString name(ReturnScreenMode mode)
{
    switch (mode) {
    case ReturnScreenMode::ProcessReturns:
        return QStringLiteral("ReturnScreenMode::ProcessReturns");
    case ReturnScreenMode::ImportClients:
        return QStringLiteral("ReturnScreenMode::ImportClients");
    }
    return QStringLiteral("ReturnScreenMode(%1)").arg(int(mode));
}

} // namespace

QString test::screenModeName(const ScreenMode &mode)
{
    // A type added to the variant needs its own name overload, or this call does not compile.
    return std::visit([](auto alternative) { return name(alternative); }, mode);
}

char *toString(const ScreenMode &mode)
{
    const QString text = test::screenModeName(mode);
    // QTest::toString allocates the returned characters and QCOMPARE frees them; any other caller
    // must release them with delete[].
    return QTest::toString(text.isEmpty() ? QStringLiteral("(no mode)") : text);
}

} // namespace zel
