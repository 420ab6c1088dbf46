#pragma once

#include "app/AppContext.h"
#include "app/MenuCommands.h"

#include <QMainWindow>

class QLabel;
class QTreeWidget;

namespace zel {

class Startup;

// The program's main window: the command tree, the status bar with the
// version and the company in use. Its load runs the start-up, each of its
// activations the activation checks, and its close the shut-down.
class Menu final : public QMainWindow {
    Q_OBJECT

public:
    // Without a start-up (in tests) the window only shows the tree and runs commands.
    Menu(AppContext &context, Startup *startup = nullptr, QWidget *parent = nullptr);

    // The start-up sequence, with the tree built after the compaction offer;
    // false when the program is to end.
    bool load();
    // Runs the activation checks once the events in hand are handled; several
    // requests before that run them once.
    void queueActivation();
    // Runs the command of the selected node; nothing without a selection.
    void Executa_Opcao();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildCommandSide();
    QWidget *buildTitleSide();
    void buildTree();
    void sizeBands();
    void refreshCompany();
    void activate();
    bool parametersOnDisplay() const;
    void closeOtherScreens();

    AppContext &m_context;
    Startup *m_startup;
    MenuCommands m_commands;
    QTreeWidget *m_tree = nullptr;
    QList<QLabel *> m_bands;
    QLabel *m_version = nullptr;
    QLabel *m_company = nullptr;
    bool m_loaded = false;
    bool m_activationQueued = false;
    bool m_activating = false;
    bool m_closing = false;
};

} // namespace zel
