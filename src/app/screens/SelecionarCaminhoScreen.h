#pragma once

#include "app/SelecionarCaminho.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zel {

// The folder picker: a drive list, the folders of the open folder and, for
// the transfer program, the files in it.
class SelecionarCaminhoScreen final : public QDialog {
    Q_OBJECT

public:
    SelecionarCaminhoScreen(AppContext &context, const QString &mode, QWidget *parent = nullptr);

    // The folder the folder list has open.
    const QString &folder() const { return m_folder; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillDrives();
    bool setDrive(const QString &drive);
    bool openFolder(const QString &path);
    void driveChosen(int index);
    void folderActivated(QListWidgetItem *item);
    void select();

    SelecionarCaminho m_picker;
    QComboBox *m_drives = nullptr;
    QLabel *m_folderLabel = nullptr;
    QListWidget *m_folders = nullptr;
    QGroupBox *m_fileFrame = nullptr;
    QListWidget *m_files = nullptr;
    QPushButton *m_select = nullptr;
    QString m_folder;
    int m_driveIndex = -1;
    bool m_activated = false;
};

} // namespace zel
