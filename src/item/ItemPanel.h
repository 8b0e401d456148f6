#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ItemPanel;
}

class ItemPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ItemPanel(QWidget *parent = nullptr);
    ~ItemPanel() override;

private:
    std::unique_ptr<Ui::ItemPanel> ui;
};
