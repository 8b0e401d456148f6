#include "set/SetPanel.h"

#include "ui_SetPanel.h"

SetPanel::SetPanel(QWidget *parent) : QFrame(parent), ui(std::make_unique<Ui::SetPanel>())
{
    ui->setupUi(this);
}

SetPanel::~SetPanel() = default;
