#pragma once

#include "interchange/ReturnFileAction.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zel {

class AppContext;
class FolderBrowser;

// Picks a file in drive, folder and file lists and runs the action on it:
// processing a return (mode "1") or importing clients (mode "2").
class ProcessarRetornoScreen final : public QDialog {
    Q_OBJECT

public:
    ProcessarRetornoScreen(AppContext &context, ReturnScreenMode mode, QWidget *parent = nullptr);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void activate();
    void runAction();

    AppContext &m_context;
    ReturnFileAction m_action;
    FolderBrowser *m_browser = nullptr;
    QLabel *m_counter = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_actionButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    bool m_activated = false;
    bool m_busy = false;
};

} // namespace zel
