#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class SetPanel;
}

class SetPanel : public QFrame
{
    Q_OBJECT

public:
    explicit SetPanel(QWidget *parent = nullptr);
    ~SetPanel() override;

private:
    std::unique_ptr<Ui::SetPanel> ui;
};
