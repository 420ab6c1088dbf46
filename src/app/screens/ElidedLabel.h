#pragma once

#include <QLabel>
#include <QString>

class QResizeEvent;

namespace zel {

// A one-line label that shows as much of its text as its width holds, the
// middle left out, with the whole text as its tooltip. It takes the width its
// layout gives it and never widens the layout for a long text.
class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(QWidget *parent);

    void setFullText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
};

} // namespace zel
