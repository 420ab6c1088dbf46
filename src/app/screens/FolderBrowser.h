#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;

namespace zel {

class ElidedLabel;

// A drive list, the folders of the open folder and the files in it, side by
// side in their frames. It opens the folder the program runs in. The open
// folder's path is shortened in its middle to the frame's width.
class FolderBrowser final : public QWidget {
    Q_OBJECT

public:
    // The object names each screen gives the lists.
    struct ObjectNames {
        QString drives;
        QString folderLabel;
        QString folders;
        QString files;
    };
    // Whether a drive the user chose can be read; false after telling why.
    using DriveCheck = std::function<bool(const QString &drive)>;

    // `fileFilter` holds the name patterns of the files listed (all files when empty).
    FolderBrowser(const ObjectNames &names, QStringList fileFilter, DriveCheck driveReady, QWidget *parent);

    // The folder the folder list has open.
    const QString &folder() const { return m_folder; }
    QGroupBox *fileFrame() const { return m_fileFrame; }

    // Shows `drive` in the drive list without opening it; false when the list lacks it.
    bool showDrive(const QString &drive);
    // Lists the folders and files of `path`; false, leaving the lists, when it cannot be read.
    bool openFolder(const QString &path);
    // Lists the files of the open folder again.
    void listFiles();
    // The selected file of the file list, or an empty text.
    QString chosenFile() const;
    // Gives the file list the focus, its current file selected.
    void focusFiles();
    void setListsEnabled(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectCurrentFile();
    void driveChosen(int index);
    void folderActivated(QListWidgetItem *item);

    QStringList m_fileFilter;
    DriveCheck m_driveReady;
    QComboBox *m_drives = nullptr;
    ElidedLabel *m_folderLabel = nullptr;
    QListWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr;
    QGroupBox *m_fileFrame = nullptr;
    QString m_folder;
    int m_driveIndex = -1;
};

} // namespace zel
