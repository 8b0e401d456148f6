#include "set/PieceBoard.h"

#include "common/Rows.h"
#include "data/PictureCatalogue.h"
#include "ui_PieceBoard.h"

#include <QMouseEvent>

namespace velmora {

namespace {

struct SlotGroup
{
    const char *prefix; // slot names are the prefix and the piece's place in the set
    const char *icon;   // the set's icon above the group
    const char *name;   // the set's name above the group
    int slots;
};
// Sets of three pieces fill the upper group, sets of six the lower one.
constexpr SlotGroup ThreePieces{"Set1Pic", "ItemSetPicture1", "SetName1", 3};
constexpr SlotGroup SixPieces{"Set2Pic", "ItemSetPicture2", "SetName2", 6};

QString slotName(const SlotGroup &group, int number)
{
    return QLatin1String(group.prefix) + QString::number(number);
}

} // namespace

PieceBoard::PieceBoard(QWidget *parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::PieceBoard>())
{
    ui->setupUi(this);
}

PieceBoard::~PieceBoard() = default;

void PieceBoard::attach(const PictureCatalogue &pictures)
{
    m_pictures = &pictures;
}

void PieceBoard::clear()
{
    m_pieces.clear();
    for (const SlotGroup *group : {&ThreePieces, &SixPieces}) {
        findChild<QLabel *>(QLatin1String(group->name))->clear();
        findChild<QLabel *>(QLatin1String(group->icon))->clear();
        for (int number = 1; number <= group->slots; ++number)
            findChild<QLabel *>(slotName(*group, number))->clear();
    }
}

bool PieceBoard::showPieces(const QString &setName, const QString &icon, const QList<Item> &pieces)
{
    const SlotGroup *group = pieces.size() == 3 ? &ThreePieces : pieces.size() == 6 ? &SixPieces : nullptr;
    if (!group || !m_pictures)
        return false;
    const qreal ratio = devicePixelRatioF();
    findChild<QLabel *>(QLatin1String(group->icon))->setPixmap(m_pictures->pictureByName(icon, 64, 64, ratio));
    setFittedText(findChild<QLabel *>(QLatin1String(group->name)), setName);
    for (const Item &piece : pieces) {
        const QString slot = QLatin1String(group->prefix) + piece.pos;
        // A place that names no slot of the group has nowhere to go.
        auto *picture = findChild<QLabel *>(slot);
        if (piece.pos == QLatin1String("*") || !picture)
            continue;
        picture->setPixmap(m_pictures->pictureByName(piece.picture, 64, 64, ratio));
        m_pieces.insert(slot, piece.guid);
    }
    return true;
}

void PieceBoard::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QWidget *under = childAt(event->position().toPoint());
    const QString guid = under ? m_pieces.value(under->objectName()) : QString();
    if (!guid.isEmpty())
        Q_EMIT pieceClicked(guid);
}

} // namespace velmora
