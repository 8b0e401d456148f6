#include "item/ItemPanel.h"

#include "ui_ItemPanel.h"

ItemPanel::ItemPanel(QWidget *parent) : QFrame(parent), ui(std::make_unique<Ui::ItemPanel>())
{
    ui->setupUi(this);
}

ItemPanel::~ItemPanel() = default;
