#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zel {

class AppContext;
class Report;

// The window every banded report is shown in: one page at a time, drawn
// only when it comes on show, with first, previous, next and last page,
// zoom, printing and saving as PDF. Esc or "Sair" closes it.
class ReportWindow final : public QDialog {
    Q_OBJECT

public:
    // `name` is the window's title and the print job's name, `pdfName` the
    // name of the PDF offered (see ReportPrintJob::suggestedPdf).
    ReportWindow(AppContext &context, std::unique_ptr<Report> report, const QString &name, const QString &pdfName,
                 QWidget *parent = nullptr);
    ~ReportWindow() override;

    Report *report() const { return m_report.get(); }
    int page() const { return m_page; }
    // Shows page `page`, kept within the report; the page on show is not drawn again.
    void showPage(int page);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, void (ReportWindow::*action)());
    void draw(int page);
    void first() { showPage(1); }
    void previous() { showPage(m_page - 1); }
    void next() { showPage(m_page + 1); }
    void last();
    void print();
    void savePdf();
    double zoom() const;

    AppContext &m_context;
    std::unique_ptr<Report> m_report;
    QString m_name;
    QString m_pdfName;
    int m_page = 0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoom = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};

} // namespace zel
