#pragma once

#include "reports/FileViewer.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {

class AppContext;

// Form3 "Consulta Arquivo": a remittance or processed return one record at
// a time, the record's fields on the one visible tab of its kind. The
// navigator's arrows and the buttons "|<", "<", ">", ">|" move between
// records, as do Ctrl+Home, Page Up, Page Down and Ctrl+End; Esc leaves.
// The file is loaded once, from the event loop after the window is first
// drawn, so that the window shows while a long file is read.
class Form3Screen final : public QDialog {
    Q_OBJECT

public:
    // `pickerMode` is the mode of the picker that opened the viewer (a
    // remittance, or a processed return).
    Form3Screen(AppContext &context, FilePickerMode pickerMode, const QString &file, QWidget *parent = nullptr);

    // The record on show, 0-based; -1 before a file is loaded or when it has no line.
    qint64 current() const { return m_current; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The navigator's arrows, the buttons and the keys, in this order.
    enum class Step { First, Previous, Next, Last };

    QWidget *buildTab(int tab);
    QWidget *buildNavigator();
    QPushButton *addButton(int index, const QString &caption);
    void load();
    void clearBoxes();
    void go(Step step);
    void moveTo(qint64 index);
    void showRecord(const ViewerRecord &record);

    AppContext &m_context;
    FileViewer m_viewer;
    QLabel *m_label = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_position = nullptr;
    std::array<QList<QLineEdit *>, 6> m_boxes;
    qint64 m_current = -1;
    bool m_shown = false;
    bool m_loadQueued = false;
};

} // namespace zel
