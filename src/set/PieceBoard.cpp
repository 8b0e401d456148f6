#include "set/PieceBoard.h"

#include "ui_PieceBoard.h"

PieceBoard::PieceBoard(QWidget *parent) : QFrame(parent), ui(std::make_unique<Ui::PieceBoard>())
{
    ui->setupUi(this);
}

PieceBoard::~PieceBoard() = default;
