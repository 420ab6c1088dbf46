/*
 * Works out where a folder picker starts and which path it hands back. activate() loads the mode's
 * parameter into the selection and derives the starting drive and folder from it; select() then
 * replaces that selection. A drive is a letter and colon on Windows and a mount point elsewhere,
 * which is why the path helpers come in two forms.
 */
#include "app/FolderPicker.h"

#include "app/ScreenNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace zel {

const QString FolderPicker::kNoFileChosen = QStringLiteral("Não há arquivo selecionado.");

namespace {

// A drive the system lists no volume for (a folder outside every known mount,
// as in a chroot) is ready when it can be read.
bool readableFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.isReadable();
}

qsizetype lastSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows paths may mix both separators, so the later one counts; -1 means there is none.
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
#else
    return path.lastIndexOf(u'/');
#endif
}

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(QDir::separator());
}

// How a drive is named in the "not accessible" message.
QString driveLabel(const QString &drive)
{
#ifdef Q_OS_WIN
    return drive.left(2).toUpper() + u'\\';
#else
    return drive;
#endif
}

} // namespace

FolderPicker::FolderPicker(AppContext &context, Mode mode)
    : m_context(context)
    , m_mode(mode)
{
}

ScreenRequest FolderPicker::request(Mode mode)
{
    return {ScreenNames::Selecionar_Caminho, mode};
}

QString FolderPicker::defaultDrive()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:");
#else
    return QStringLiteral("/");
#endif
}

QStringList FolderPicker::machineDrives()
{
    QStringList drives;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives())
        drives << drive.path().left(2).toLower();
#else
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        drives << volume.rootPath();
    drives.sort();
    // Volumes mounted over one another share a root path, which would otherwise be listed twice.
    drives.removeDuplicates();
#endif
    return drives;
}

QString FolderPicker::driveOf(const QString &path)
{
#ifdef Q_OS_WIN
    return path.left(2);
#else
    const QStorageInfo volume(path);
    return volume.isValid() ? volume.rootPath() : QString();
#endif
}

FolderPicker::Start FolderPicker::activate()
{
    const Parameters &parameters = m_context.parameters();
    QString value;
    switch (m_mode) {
    case Mode::Remittances:
        value = parameters.remittances;
        break;
    case Mode::Returns:
        value = parameters.returns;
        break;
    case Mode::Reprints:
        value = parameters.reprints;
        break;
    case Mode::TransferProgram:
        value = parameters.transferProgram;
        break;
    case Mode::None:
        // Leaves the selection untouched, with the file list off and both lists where they are.
        return {};
    }

    Start start;
    start.fileListEnabled = m_mode == Mode::TransferProgram;
    if (value.size() < 2) {
        start.drive = start.folder = m_selected = defaultDrive();
        return start;
    }
    start.drive = driveOf(value);
    if (m_mode == Mode::TransferProgram) {
        const qsizetype separator = lastSeparator(value);
        // "/a.sh" has its separator at 0 and gives "/", since left(0) would be empty; "/opt/a.sh"
        // has it at 4 and gives "/opt". A bare file name leaves the folder empty.
        if (separator == 0)
            start.folder = value.left(1);
        else if (separator > 0)
            start.folder = value.left(separator);
    } else {
        start.folder = value;
    }
    // For the transfer program this is the whole value, file name included, though the folder list
    // starts at its parent.
    m_selected = value;
    return start;
}

bool FolderPicker::driveReady(const QString &drive)
{
    const QStorageInfo volume(drive);
    // The volume's own state decides when the system knows it; reading the folder is only the
    // fallback.
    if (volume.isValid() ? volume.isReady() : readableFolder(drive))
        return true;
    m_context.messages().error(driveLabel(drive) + QStringLiteral("  Não está acessível.")
                               + QStringLiteral("\rO dispositivo não está pronto para leitura."));
    return false;
}

bool FolderPicker::select(const QString &folder, const QString &chosenFile)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (m_mode == Mode::TransferProgram) {
        if (chosenFile.isEmpty()) {
            m_context.messages().show(
                {kNoFileChosen, kTitleMensagem, MessageIcon::Information, MessageButtons::Ok, Answer::Ok});
            // The earlier selection stays as it was.
            return false;
        }
        // A root already ends in a separator: "/" and "a.sh" give "/a.sh", while "/opt" needs one
        // added.
        m_selected = endsWithSeparator(native) ? native + chosenFile : native + QDir::separator() + chosenFile;
    } else if (m_mode != Mode::None) {
        m_selected = native;
    }
    // Mode None also arrives here, with the selection unchanged.
    return true;
}

} // namespace zel
