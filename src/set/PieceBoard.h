#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class PieceBoard;
}

class PieceBoard : public QFrame
{
    Q_OBJECT

public:
    explicit PieceBoard(QWidget *parent = nullptr);
    ~PieceBoard() override;

private:
    std::unique_ptr<Ui::PieceBoard> ui;
};
