#pragma once

#include "data/Catalogue.h"

#include <QFrame>
#include <QHash>

#include <memory>

namespace Ui {
class PieceBoard;
}

namespace velmora {

class PictureCatalogue;

// The board in the second column: the set's name and icon above its pieces,
// a set of three in the upper group, a set of six in the lower one. A click
// on a piece reports the piece's item.
class PieceBoard : public QFrame
{
    Q_OBJECT

public:
    explicit PieceBoard(QWidget *parent = nullptr);
    ~PieceBoard() override;

    void attach(const PictureCatalogue &pictures);

    // Empties every slot and both headings.
    void clear();
    // Puts the pieces of a set of three or six into their slots, by their
    // place in the set; false for any other number of pieces, which the
    // board cannot show.
    bool showPieces(const QString &setName, const QString &icon, const QList<Item> &pieces);
    // The GUID of the item in a slot ("Set2Pic5"), empty when the slot is empty.
    QString pieceIn(const QString &slot) const { return m_pieces.value(slot); }

Q_SIGNALS:
    void pieceClicked(const QString &guid);

protected:
    // No piece takes the mouse, so a release on a piece reaches the board.
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::PieceBoard> ui;
    const PictureCatalogue *m_pictures = nullptr;
    QHash<QString, QString> m_pieces; // slot name -> item GUID
};

} // namespace velmora
