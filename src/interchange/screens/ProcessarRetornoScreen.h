#pragma once

#include "interchange/ReturnFileAction.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace zel {

class AppContext;

// Picks a file in drive, folder and file lists and runs the action on it:
// processing a return (mode "1") or importing clients (mode "2").
class ProcessarRetornoScreen final : public QDialog {
    Q_OBJECT

public:
    ProcessarRetornoScreen(AppContext &context, const QString &mode, QWidget *parent = nullptr);

    // The folder the folder list has open.
    const QString &folder() const { return m_folder; }
    bool openFolder(const QString &path);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void activate();
    void fillDrives();
    void showDrive(const QString &drive);
    void driveChosen(int index);
    void folderActivated(QListWidgetItem *item);
    void listFiles();
    void runAction();

    AppContext &m_context;
    ReturnFileAction m_action;
    QComboBox *m_drives = nullptr;
    QLabel *m_folderLabel = nullptr;
    QListWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr;
    QLabel *m_counter = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_actionButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QString m_folder;
    int m_driveIndex = -1;
    bool m_activated = false;
    bool m_busy = false;
};

} // namespace zel
