#include "app/Main.h"

#include "app/AboutBox.h"
#include "app/Fonts.h"
#include "app/ToolkitTexts.h"
#include "common/DrawingSuspender.h"
#include "common/Look.h"
#include "platform/DataFolder.h"
#include "platform/DataPackage.h"
#include "platform/MessageBox.h"
#include "platform/Registration.h"
#include "platform/VersionInfo.h"
#include "ui_Main.h"

#include <QApplication>
#include <QHeaderView>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

using namespace velmora;

namespace {

using Look::Cream;
using Look::FrameColour;
using Look::WindowGrey;

void setPixelSize(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor())
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
    }
    widget->setPalette(palette);
}

// The magnifier at the front of the search box.
QIcon searchSymbol()
{
    QPixmap symbol(32, 32);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Cream, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(5, 5, 15, 15));
    painter.drawLine(QPointF(18.5, 18.5), QPointF(27, 27));
    return QIcon(symbol);
}

// The program's icon in every size it is drawn at, from the title bar to the
// launcher.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/window/appicon_%1.png").arg(size), QSize(size, size));
    return icon;
}

QAbstractItemView *viewOfViewport(QObject *watched)
{
    auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
    return view && view->viewport() == watched ? view : nullptr;
}

bool isPressBesideRows(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const QAbstractItemView *view = viewOfViewport(watched);
    return view && !view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid();
}

bool isNavigationKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
           || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

TMain::TMain(StartOptions options, QWidget *parent)
    : QWidget(parent), m_options(std::move(options)), ui(std::make_unique<Ui::TMain>())
{
    registerFonts();
    installToolkitTexts();
    ui->setupUi(this);
    setWindowIcon(programIcon());
    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("SearchTimer"));
    m_searchTimer->setInterval(500);
    applyLook();
    ui->PanelItem->attach(m_catalogue, m_pictures, m_state, ui->ItemSetsView);
    ui->PanelSet->attach(m_catalogue, m_pictures, m_state);
    connectHandlers();
}

TMain::~TMain() = default;

// Fonts and colours of the design; the forms carry families and styles, the
// pixel sizes and colours are set here because forms only know point sizes.
void TMain::applyLook()
{
    QFont windowFont(QStringLiteral("Segoe UI"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowGrey);
    setPalette(palette);
    setAutoFillBackground(true);

    for (QWidget *heading : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        setPixelSize(heading, 15);
        setColours(heading, Cream);
    }
    for (QWidget *list : std::initializer_list<QWidget *>{ui->AllocationView, ui->ItemView, ui->ItemSetsView,
                                                          ui->SearchBox}) {
        setPixelSize(list, 15);
        setColours(list, Cream, WindowGrey);
    }
    for (QWidget *shape : std::initializer_list<QWidget *>{ui->Shape1AbdeckungItem, ui->Shape2AbdeckungSet, ui->PanelSet}) {
        setColours(shape, Cream, FrameColour);
        shape->setAutoFillBackground(true);
    }
    setColours(ui->PanelItem, Cream);
    setColours(ui->PanelPicture, Cream);

    const auto setWidths = [](QTreeWidget *view, std::initializer_list<int> widths) {
        int column = 0;
        for (int width : widths)
            view->setColumnWidth(column++, width);
        view->setTextElideMode(Qt::ElideRight);
        view->header()->setStretchLastSection(false);
    };
    setWidths(ui->AllocationView, {270});
    setWidths(ui->ItemView, {52, 190, 50});
    setWidths(ui->ItemSetsView, {52, 190, 0});
    ui->ItemSetsView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ui->SearchBox->addAction(searchSymbol(), QLineEdit::LeadingPosition);
    ui->ItemSetsView->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 12px; }"));
}

void TMain::connectHandlers()
{
    connect(ui->CloseBtn, &QPushButton::clicked, this, &TMain::CloseBtnClick);
    // The window has no menu: F1 and the version label open the About box.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TMain::VersionClick);
    ui->Version->setCursor(Qt::PointingHandCursor);
    ui->Version->setToolTip(QStringLiteral("Über dieses Programm, Lizenzen"));
    ui->Version->installEventFilter(this);
    connect(ui->SearchBox, &QLineEdit::textChanged, this, &TMain::SearchBoxChange);
    connect(m_searchTimer, &QTimer::timeout, this, &TMain::SearchTimerTimer);
    ui->SearchBox->installEventFilter(this);
    for (QTreeWidget *view : {ui->AllocationView, ui->ItemView, ui->ItemSetsView}) {
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
    }
    ui->PanelPicture->installEventFilter(this);
}

// List views, the search box and the board report clicks here; a list also
// reacts to the keys that move its selection, as users expect.
bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    const auto handle = [this](QObject *view) {
        if (view == ui->AllocationView)
            AllocationViewClick();
        else if (view == ui->ItemView)
            ItemViewClick();
        else if (view == ui->ItemSetsView)
            ItemSetsViewClick();
    };
    if (isPressBesideRows(watched, event))
        return true; // the view would drop its selection, which such a click leaves alone
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == ui->SearchBox) {
            SearchBoxClick();
        } else if (watched == ui->Version) {
            VersionClick();
        } else if (watched == ui->PanelPicture) {
            // No piece takes the mouse, so a release on a piece reaches the board.
            SetPicClick(ui->PanelPicture->childAt(at));
        } else if (QAbstractItemView *view = viewOfViewport(watched)) {
            // The handlers act on the selection, which a click beside the rows
            // leaves as it was; such a click only brings the panels back.
            if (view->indexAt(at).isValid())
                handle(view);
            else if (view != ui->ItemView)
                showPanels();
        }
    } else if (event->type() == QEvent::KeyRelease && isNavigationKey(static_cast<QKeyEvent *>(event)->key())
               && qobject_cast<QTreeWidget *>(watched)) {
        handle(watched);
    }
    return QWidget::eventFilter(watched, event);
}

void TMain::showPanels()
{
    ui->PanelItem->show();
    ui->PanelSet->show();
    ui->PanelPicture->show();
}

std::optional<int> TMain::FormCreate()
{
    const QString exeDir = m_options.programDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : m_options.programDir;
    ProgramDir = QDir::cleanPath(exeDir) + QLatin1Char('/');
    // A copy the user cannot write, or one installed for everyone, keeps its
    // data in the user's data folder; a start that does not unpack reads what
    // lies beside the program.
    DataDir = m_options.unpackData ? QDir::cleanPath(DataFolder(ProgramDir, m_options.userDataDir)) + QLatin1Char('/')
                                   : ProgramDir;
    XmlDir = DataDir + QStringLiteral("XMLS/");
    TxtDir = ProgramDir + QStringLiteral("TXT/");

    // A failed unpacking is reported there; start-up goes on with what XMLS holds.
    if (m_options.unpackData)
        UnpackData(DataDir);
    // A second instance ends here, after it has unpacked, without showing a window.
    if (m_options.guardInstance && !CheckInstanceAndRegister(ProgramDir))
        return 0;

    if (!loadDocuments())
        return 1;

    // The design's client area; with the usual frame the outer size is 1525 x 795.
    setFixedSize(1521, 774);
    ui->Version->setText(GetVersionText());
    return std::nullopt;
}

bool TMain::loadDocuments()
{
    const std::optional<LoadError> error = m_catalogue.load(XmlDir);
    if (!error)
        return true;
    QString text = QStringLiteral("Die Datendatei \"%1\" konnte nicht geladen werden.\n\n%2")
                       .arg(error->fileName, error->description);
    if (error->offset >= 0)
        text += QStringLiteral("\nZeile %1, Spalte %2 (Byte %3)")
                    .arg(error->line)
                    .arg(error->column)
                    .arg(error->offset);
    text += QStringLiteral("\n\nOrdner: ") + QDir::toNativeSeparators(XmlDir);
    MessageBox::show(MessageBox::Icon::Error, QStringLiteral("Programmabbruch"), text);
    return false;
}

void TMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    FormShow();
}

void TMain::FormShow()
{
    m_state.CurrentAllocation = QStringLiteral("Zoo");
    ui->AllocationView->setCurrentItem(ui->AllocationView->topLevelItem(0));
    ui->MainAllocationImage->setPixmap(m_pictures.PictureByName(QStringLiteral("Zoo"), 128, 128, devicePixelRatioF()));
    FillSetList(m_state.CurrentAllocation);
    ui->AllocationView->setFocus();
    FillItemList();
    if (ui->ItemView->topLevelItemCount() > 0) {
        ui->ItemView->setCurrentItem(ui->ItemView->topLevelItem(0));
        ItemViewClick();
    }
    m_searchTimer->start();
}

void TMain::CloseBtnClick()
{
    close();
}

void TMain::VersionClick()
{
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(this);
    m_aboutBox->open();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}
