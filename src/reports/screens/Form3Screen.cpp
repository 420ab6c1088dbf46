/*
 * Shows a file one record at a time, in boxes laid out on one tab per kind of record. The
 * constructor builds the boxes from blank records; the first show clears them, and the first paint
 * queues load(), which moves to record 0. Buttons, navigator arrows and shortcuts all go through
 * go() to moveTo(), which limits the index, reads the record from the viewer and passes it to
 * showRecord(). m_current holds the zero-based position they share.
 */
#include "reports/screens/Form3Screen.h"

#include "app/AppContext.h"
#include "app/BusyCursor.h"
#include "app/ScreenNames.h"
#include "database/ShowingFailure.h"
#include "reports/PainterSurface.h"
#include "reports/ReportNumbers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zel {

namespace {

// The width of the tabs' rows of boxes, and the most characters a box is wide.
constexpr int kRowWidth = 940;
constexpr int kWidestBox = 64;

QFont boxFont()
{
    return QFont(PainterSurface::resolveFamily(QStringLiteral("Courier New")), 9);
}

} // namespace

Form3Screen::Form3Screen(AppContext &context, FilePickerMode pickerMode, const QString &file, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_viewer(context, pickerMode, file)
{
    setObjectName(ScreenNames::Form3);
    setWindowTitle(QStringLiteral("Consulta Arquivo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblArquivo"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The number of tabs comes from m_boxes, so FileViewer::kTabs must have a title for each of
    // its entries.
    for (int tab = 0; tab < int(m_boxes.size()); ++tab)
        m_tabs->addTab(buildTab(tab), FileViewer::kTabs[tab]);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    // The position in the captions is also the value cast to Step, so their order must follow that
    // of the enum. The same holds for the shortcut keys below and for the navigator's arrows.
    for (int index = 0; index < 4; ++index)
        buttons->addWidget(addButton(index, captions[index]));
    QPushButton *exit = addButton(4, QStringLiteral("&Sair"));
    connect(exit, &QPushButton::clicked, this, &Form3Screen::reject);
    buttons->addSpacing(24);
    buttons->addWidget(exit);
    buttons->addStretch();

    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Home), QKeySequence(Qt::Key_PageUp),
                                 QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_End)};
    for (int step = 0; step < 4; ++step)
        connect(new QShortcut(keys[step], this), &QShortcut::activated, this, [this, step] { go(Step(step)); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buildNavigator(), 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // As high as the tab of the most rows of boxes needs.
    setFixedSize(kRowWidth + 60, sizeHint().height());
}

// One box per field of the tab's record, its caption above it, packed in
// rows from left to right.
QWidget *Form3Screen::buildTab(int tab)
{
    auto *page = new QWidget;
    auto *rows = new QVBoxLayout(page);
    const QFontMetrics boxMetrics(boxFont());
    const QFontMetrics captionMetrics(font());
    QHBoxLayout *row = nullptr;
    // A row's width is counted in `used`, gaps included. With 900 used, a column 60 wide would
    // reach 960, past 940, and opens a new row; one 40 wide still fits. A column wider than a
    // whole row gets a row of its own.
    int used = kRowWidth;
    const QList<ViewerField> fields = FileViewer::blank(tab).fields;
    for (int index = 0; index < fields.size(); ++index) {
        const ViewerField &field = fields[index];
        auto *box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("Text%1_%2").arg(tab).arg(index));
        box->setFont(boxFont());
        // A longer field gets a box of 64 characters and scrolls inside it; its text is not cut.
        const int chars = int(std::min<qsizetype>(field.width, kWidestBox));
        box->setFixedWidth(boxMetrics.horizontalAdvance(QString(chars, u'0')) + 12);
        auto *caption = new QLabel(field.caption, page);
        caption->setObjectName(QStringLiteral("Label%1_%2").arg(tab).arg(index));
        caption->setBuddy(box);
        // The column must hold the wider of the two, or a long caption over a short box would run
        // past the row's end.
        const int width = std::max(box->width(), captionMetrics.horizontalAdvance(field.caption));
        if (!row || used + width > kRowWidth) {
            row = new QHBoxLayout;
            row->setSpacing(16);
            rows->addLayout(row);
            used = 0;
        }
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(caption);
        column->addWidget(box);
        row->addLayout(column);
        used += width + row->spacing();
        // Boxes are kept in the order of the fields, which is how showRecord() pairs them with
        // values.
        m_boxes[tab].append(box);
    }
    // Done once the rows are full, so that the spare width falls at the right end. The cast holds
    // only while `rows` contains nothing but row layouts, hence before the stretch is added to it.
    for (int index = 0; index < rows->count(); ++index)
        static_cast<QHBoxLayout *>(rows->itemAt(index)->layout())->addStretch();
    rows->addStretch();
    return page;
}

// The record navigator: its own arrows around the record number.
QWidget *Form3Screen::buildNavigator()
{
    auto *navigator = new QFrame(this);
    navigator->setObjectName(QStringLiteral("Data1"));
    navigator->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(navigator);
    layout->setContentsMargins(2, 2, 2, 2);
    const std::pair<const char *, QStyle::StandardPixmap> arrows[] = {
        {"Data1First", QStyle::SP_MediaSkipBackward},
        {"Data1Previous", QStyle::SP_MediaSeekBackward},
        {"Data1Next", QStyle::SP_MediaSeekForward},
        {"Data1Last", QStyle::SP_MediaSkipForward},
    };
    m_position = new QLabel(navigator);
    m_position->setObjectName(QStringLiteral("Data1Caption"));
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(260);
    for (int step = 0; step < 4; ++step) {
        auto *arrow = new QToolButton(navigator);
        arrow->setObjectName(QString::fromLatin1(arrows[step].first));
        arrow->setIcon(style()->standardIcon(arrows[step].second));
        // A click on an arrow leaves the focus in the box where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, step] { go(Step(step)); });
        layout->addWidget(arrow);
        // After the second of the four arrows, which puts the record number in the middle.
        if (Step(step) == Step::Previous)
            layout->addWidget(m_position);
    }
    return navigator;
}

QPushButton *Form3Screen::addButton(int index, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Cmd%1").arg(index));
    // Otherwise Enter pressed in a box would click a button of the dialog.
    button->setAutoDefault(false);
    button->setMinimumSize(80, 32);
    // Index 4 is no step; the constructor connects that button to reject().
    if (index < 4)
        connect(button, &QPushButton::clicked, this, [this, index] { go(Step(index)); });
    return button;
}

// The label and empty boxes first.
void Form3Screen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimized window is restored; they
    // must not wipe the record on show.
    if (event->spontaneous() || m_shown)
        return;
    m_shown = true;
    m_label->setText(m_viewer.label());
    clearBoxes();
}

// The file once the window is on the screen, so that it shows while a long
// file is read.
void Form3Screen::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Painting happens many times, the reading once. The call is queued so that this paint ends
    // first, and it is dropped if the window is destroyed before its turn.
    if (m_loadQueued)
        return;
    m_loadQueued = true;
    QMetaObject::invokeMethod(this, &Form3Screen::load, Qt::QueuedConnection);
}

// The file, and its first record.
void Form3Screen::load()
{
    bool loaded = false;
    {
        // The block restores the cursor before moveTo(), which may show a message.
        const BusyCursor busy;
        loaded = m_viewer.load();
    }
    if (loaded)
        moveTo(0);
}

void Form3Screen::clearBoxes()
{
    for (const QList<QLineEdit *> &boxes : m_boxes) {
        for (QLineEdit *box : boxes)
            box->clear();
    }
}

void Form3Screen::go(Step step)
{
    switch (step) {
    case Step::First:
        moveTo(0);
        break;
    case Step::Previous:
        // May give -1, just as the next step may go past the end; moveTo() brings both back in
        // range.
        moveTo(m_current - 1);
        break;
    case Step::Next:
        moveTo(m_current + 1);
        break;
    case Step::Last:
        moveTo(m_viewer.count() - 1);
        break;
    }
}

// Moves to `index`, kept between the first and the last record; a line of
// no known kind leaves the previous record's tab and values on show.
void Form3Screen::moveTo(qint64 index)
{
    // With no records the upper limit below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (m_viewer.count() == 0)
        return;
    // With 10 records, index 10 becomes 9 and reads "Registro 10 de 10", so a step past the end
    // shows the last record again.
    m_current = std::clamp<qint64>(index, 0, m_viewer.count() - 1);
    m_position->setText(QStringLiteral("Registro ") + ReportNumbers::count(m_current + 1) + QStringLiteral(" de ")
                        + ReportNumbers::count(m_viewer.count()));
    // The position is already updated here, so after a failed read the next step starts from the
    // record that failed.
    showingFailure(m_context.messages(), [this] {
        const ViewerRecord record = m_viewer.record(m_current);
        if (record.tab >= 0)
            showRecord(record);
    });
}

void Form3Screen::showRecord(const ViewerRecord &record)
{
    // The record must bring at least as many fields as its tab has boxes, since the loop runs over
    // the boxes.
    const QList<QLineEdit *> &boxes = m_boxes[record.tab];
    for (int index = 0; index < boxes.size(); ++index) {
        boxes[index]->setText(record.fields[index].value);
        // Setting the text leaves the cursor at its end, which would scroll a long value out of
        // sight at its start.
        boxes[index]->setCursorPosition(0);
    }
    // The tab is made visible and current before the others are hidden: hiding the current tab
    // first would make the widget switch to another one by itself.
    m_tabs->setTabVisible(record.tab, true);
    m_tabs->setCurrentIndex(record.tab);
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        m_tabs->setTabVisible(tab, tab == record.tab);
}

} // namespace zel
