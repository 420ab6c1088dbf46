/*
 * Lays out one debit of a lot as a form and keeps its two editable fields in display form as the
 * user moves through them. The constructor adds the fields to three grids, fills them with showRow
 * and then sets the return description by hand. After that, leftField tidies a field once the user
 * leaves it, and save lays the due date out again before the inherited save runs. Conversions are
 * left to LotRecord, which the base class holds as its editor.
 */
#include "lots/screens/ConsultaRegLoteScreen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zel {

namespace {

const QString kDescription = QStringLiteral("CR_Descricao");

void alignLeft(QLineEdit *field)
{
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

// The editor handed to the base must be a LotRecord, because record() casts m_editor to that type
// without checking.
ConsultaRegLoteScreen::ConsultaRegLoteScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : EditScreen(std::make_unique<LotRecord>(context), request, parent)
{
    setObjectName(QStringLiteral("Consulta_Reg_Lote"));
    setWindowTitle(QStringLiteral("CONSULTANDO..."));

    auto *top = new QGridLayout;
    addField(top, 0, QStringLiteral("Lote:"), QStringLiteral("Lote"), 6, Entry::ReadOnly);
    addField(top, 1, QStringLiteral("Movimento:"), QStringLiteral("Movimento"), 23, Entry::ReadOnly);
    top->setColumnStretch(2, 1);

    auto *grid = new QGridLayout;
    // alignLeft works on the field that addField returns, so it replaces whatever alignment the
    // field was created with.
    alignLeft(addField(grid, 0, QStringLiteral("Nome do Cliente......................:"), QStringLiteral("CL_Nome"), 30,
                       Entry::ReadOnly));
    alignLeft(addField(grid, 1, QStringLiteral("Conta Corrente.......................:"),
                       QStringLiteral("RM_Cta_Corrente"), 14, Entry::ReadOnly));
    alignLeft(addField(grid, 2, QStringLiteral("Identificação do cliente na empresa..:"), QStringLiteral("RM_Id_Emp"),
                       25, Entry::ReadOnly));
    alignLeft(addField(grid, 3, QStringLiteral("Cnpj / Cpf do Cliente................:"), QStringLiteral("CL_CNPJ_CPF"),
                       20, Entry::ReadOnly));
    // The due date and the value are the two fields here that are not read-only, and their columns
    // are the ones leftField reacts to.
    addField(grid, 4, QStringLiteral("Vencimento:"), LotRecord::kDueDate, 10, Entry::Date)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addField(grid, 5, QStringLiteral("Valor:"), LotRecord::kValue, 15, Entry::Numeric)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(2, 1);

    auto *frame = new QGroupBox(QStringLiteral("Retorno"), this);
    frame->setObjectName(QStringLiteral("Retorno"));
    auto *returned = new QGridLayout(frame);
    addField(returned, 0, QStringLiteral("Código...................:"), QStringLiteral("RM_Cod_Retorno"), 2,
             Entry::ReadOnly);
    // The description needs more than one line, so it is a plain text box built here and not
    // through addField; its look, size and content must therefore be set separately.
    m_description = new QPlainTextEdit(frame);
    m_description->setObjectName(kDescription);
    m_description->setReadOnly(true);
    // Read-only text can still take the focus; this keeps Tab and clicks from stopping in it.
    m_description->setFocusPolicy(Qt::NoFocus);
    // Borrows the colours of the return code field so that both read-only fields look alike. That
    // field must already have been added, as it is looked up by name.
    m_description->setPalette(field(QStringLiteral("RM_Cod_Retorno"))->palette());
    // The size follows the font, about 36 average characters by two lines plus a fixed margin, so
    // it scales with the text.
    m_description->setFixedSize(m_description->fontMetrics().averageCharWidth() * 36 + 16,
                                m_description->fontMetrics().lineSpacing() * 2 + 12);
    returned->addWidget(new QLabel(QStringLiteral("Descrição................:"), frame), 1, 0,
                        Qt::AlignRight | Qt::AlignTop);
    returned->addWidget(m_description, 1, 1, Qt::AlignLeft);
    addField(returned, 2, QStringLiteral("Data de Processamento....:"), QStringLiteral("RM_Dta_Processamento"), 10,
             Entry::ReadOnly);
    alignLeft(addField(returned, 3, QStringLiteral("Nome do Arquivo..........:"), QStringLiteral("RM_Nm_Arq_Ret"), 15,
                       Entry::ReadOnly));
    addField(returned, 4, QStringLiteral("Nº Seqüêncial do Arquivo.:"), QStringLiteral("RM_NSA_Ret"), 0,
             Entry::ReadOnly);
    returned->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons());
    // Holds the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The row is shown after the fields exist. The description is then copied from the record's
    // values, since it was not added as a field.
    showRow();
    m_description->setPlainText(record().values().value(kDescription).toString());
}

// Replaces the field's text with the record's layout of it; shared by leaving the field and by
// saving.
void ConsultaRegLoteScreen::formatDueDate()
{
    QLineEdit *dueDate = field(LotRecord::kDueDate);
    dueDate->setText(record().leftDueDate(dueDate->text()));
}

// A save can start while the cursor is still in the due date, before leftField has run for it, so
// the date is laid out here first. The value goes on as it stands in its field.
void ConsultaRegLoteScreen::save()
{
    formatDueDate();
    EditScreen::save();
}

// Columns other than the due date and the value are left untouched.
void ConsultaRegLoteScreen::leftField(const QString &column)
{
    if (column == LotRecord::kDueDate) {
        formatDueDate();
    } else if (column == LotRecord::kValue) {
        QLineEdit *value = field(LotRecord::kValue);
        value->setText(LotRecord::leftValue(value->text()));
    }
}

} // namespace zel
