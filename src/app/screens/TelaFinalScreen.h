#pragma once

#include "app/AppContext.h"

#include <QDialog>

namespace zel {

// The closing screen shown before the program ends: a picture and "Fechar".
class TelaFinalScreen final : public QDialog {
    Q_OBJECT

public:
    TelaFinalScreen(AppContext &context, QWidget *parent = nullptr);
};

} // namespace zel
