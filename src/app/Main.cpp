#include "app/Main.h"

#include "app/AboutBox.h"
#include "app/Fonts.h"
#include "app/ToolkitTexts.h"
#include "browse/Browser.h"
#include "common/DrawingSuspender.h"
#include "common/Look.h"
#include "common/fonts/FontFamilies.h"
#include "platform/UserMessages.h"
#include "platform/VersionInfo.h"
#include "ui_Main.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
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

// The Sets list's scroll bar is narrower than the toolkit draws it, as the
// design has it; otherwise it is drawn by the style the application uses. (A
// style sheet would do the same but brings the style sheet engine into the
// start and into every row the list draws.)
class NarrowScrollBar : public QProxyStyle
{
public:
    // Over the application's style, not the system's own.
    NarrowScrollBar()
        : QProxyStyle(QApplication::style()->name())
    {}

    static constexpr int Width = 12;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_ScrollBarExtent ? Width : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A list's scroll bar keeps the toolkit's colours rather than the list's
// cream text on grey: dark arrows on light buttons.
void keepToolkitColours(QScrollBar *scrollBar)
{
    QPalette colours = scrollBar->palette();
    const QPalette toolkit = QApplication::palette(scrollBar);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Window, QPalette::Base})
        colours.setColor(role, toolkit.color(role));
    scrollBar->setPalette(colours);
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
    for (const char *path : {":/window/appicon_16.png", ":/window/appicon_24.png", ":/window/appicon_32.png",
                             ":/window/appicon_48.png", ":/window/appicon_64.png", ":/window/appicon_128.png"})
        icon.addPixmap(windowPicture(path));
    return icon;
}

// One style on every system: the window is laid out to the pixel, and a
// system's own style gives the list rows, the scroll bars and the search box
// sizes of its own (Windows' makes every list row two pixels taller, so the
// rows no longer leave their strip free below). Its own colours too: a
// system's palette would, for one, turn the selected row of a list that
// lost the focus white. Set once per process, before any widget has asked
// for a style.
void useOneStyle()
{
    static const bool set = [] {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(QApplication::style()->standardPalette());
        return true;
    }();
    Q_UNUSED(set);
}

} // namespace

namespace velmora {

// The components are given the window's catalogues, empty until FormCreate
// takes the loaded ones in; none reads them before FormShow.
TMain::TMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TMain>())
{
    registerFonts();
    installToolkitTexts();
    applyWindowLook();
    buildForms();
    setWindowIcon(programIcon());
    m_browser =
        new Browser({ui->AllocationView, ui->ItemSetsView, ui->ItemView, ui->SearchBox}, m_catalogue, m_pictures, this);
    applyLook();
    ui->PanelItem->attach(m_catalogue, m_pictures);
    ui->PanelSet->attach(m_catalogue, m_pictures);
    ui->PanelPicture->attach(m_pictures);
    connectHandlers();
}

// Who reads whom decides the order: the form's widgets show the browser's
// row pictures and read the catalogues, the browser reads the catalogues, and
// the catalogues are members, which would go before the children the QWidget
// base deletes. So the widgets go first, then the browser, then the members.
TMain::~TMain()
{
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete widget;
    delete m_browser;
}

// Fonts and colours of the design; the forms carry families and styles (but
// for the lists, see applyLook), the pixel sizes and colours are set here
// because forms only know point sizes.
// The window's own font and background go first, before the form creates
// the children, so that each child takes them as it is made instead of the
// whole tree being visited again.
void TMain::applyWindowLook()
{
    useOneStyle();
    QFont windowFont(windowFontFamilies());
    windowFont.setPixelSize(13);
    setFont(windowFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowGrey);
    setPalette(palette);
    setAutoFillBackground(true);
}

// The application's font is the window's, set before the forms are built:
// the search box lays out its (still empty) text with the application's font
// while it is made, and a start loads no font the window never draws. Every
// other window of the program, the message boxes, the About box and the
// tooltips, is drawn in it too, as the window is. (Set for the widgets too:
// that also drops the fonts a system's theme gives single classes, as
// Windows does for the message boxes' text.)
void TMain::buildForms()
{
    QApplication::setFont(font());
    ui->setupUi(this);
}

void TMain::applyLook()
{
    for (QWidget *heading : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        setPixelSize(heading, 15);
        setColours(heading, Cream);
    }
    // The lists and the search box get their whole font here, not a family
    // from the form and a size afterwards: a list that already has rows
    // measures them again at every font change, and with the form's font
    // alone it would load a font the window never draws.
    QFont listFont = velmora::listFont();
    listFont.setPixelSize(15);
    for (QWidget *list :
         std::initializer_list<QWidget *>{ui->AllocationView, ui->ItemView, ui->ItemSetsView, ui->SearchBox}) {
        list->setFont(listFont);
        setColours(list, Cream, WindowGrey);
    }
    for (QWidget *shape :
         std::initializer_list<QWidget *>{ui->Shape1AbdeckungItem, ui->Shape2AbdeckungSet, ui->PanelSet}) {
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
    auto *narrow = new NarrowScrollBar;
    narrow->setParent(this);
    ui->ItemSetsView->verticalScrollBar()->setStyle(narrow);
    for (QTreeWidget *list : {ui->ItemSetsView, ui->ItemView})
        keepToolkitColours(list->verticalScrollBar());
}

void TMain::connectHandlers()
{
    connect(ui->CloseBtn, &QPushButton::clicked, this, &TMain::CloseBtnClick);
    connect(m_browser, &Browser::allocationChosen, this, &TMain::AllocationViewClick);
    connect(m_browser, &Browser::setChosen, this, &TMain::ItemSetsViewClick);
    connect(m_browser, &Browser::itemChosen, this, &TMain::ItemViewClick);
    connect(m_browser, &Browser::besideRowsClicked, this, &TMain::BesideRowsClick);
    connect(m_browser, &Browser::searchTextChanged, this, &TMain::SearchBoxChange);
    connect(m_browser, &Browser::searchEmptied, this, &TMain::SearchTimerTimer);
    connect(ui->PanelPicture, &PieceBoard::pieceClicked, this, &TMain::SetPicClick);
    // The window has no menu: F1 and the version label open the About box.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TMain::VersionClick);
    ui->Version->setCursor(Qt::PointingHandCursor);
    ui->Version->setToolTip(QStringLiteral("Über dieses Programm, Lizenzen"));
    ui->Version->installEventFilter(this);
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Version && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        VersionClick();
    return QWidget::eventFilter(watched, event);
}

QTimer *TMain::searchTimer() const
{
    return m_browser->searchTimer();
}

std::optional<int> TMain::FormCreate(Startup &startup)
{
    const std::unique_ptr<StartedData> data = startup.take();
    m_dataDir = data->dataDir;
    m_xmlDir = m_dataDir + QStringLiteral("XMLS/");
    for (const UserMessages::Message &message : data->messages)
        UserMessages::show(message.icon, message.caption, message.text);
    if (data->secondInstance)
        return 0;
    if (data->loadError) {
        showLoadError(*data->loadError);
        return 1;
    }
    m_catalogue = std::move(data->catalogue);
    m_pictures = std::move(data->pictures);

    // The design's client area; with the usual frame the outer size is 1525 x 795.
    setFixedSize(1521, 774);
    ui->Version->setText(versionText());
    return std::nullopt;
}

void TMain::showLoadError(const LoadError &error)
{
    QString text = QStringLiteral("Die Datendatei \"%1\" konnte nicht geladen werden.\n\n%2")
                       .arg(error.fileName, error.description);
    if (error.offset >= 0)
        text += QStringLiteral("\nZeile %1, Spalte %2 (Byte %3)").arg(error.line).arg(error.column).arg(error.offset);
    text += QStringLiteral("\n\nOrdner: ") + QDir::toNativeSeparators(m_xmlDir);
    UserMessages::show(UserMessages::Icon::Error, QStringLiteral("Programmabbruch"), text);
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
    m_selection.allocation = QStringLiteral("Zoo");
    m_browser->showAllocationPictures();
    m_browser->selectAllocation(m_selection.allocation);
    ui->MainAllocationImage->setPixmap(m_pictures.pictureByName(m_selection.allocation, 128, 128, devicePixelRatioF()));
    m_browser->fillSetList(m_selection.allocation);
    ui->AllocationView->setFocus();
    m_browser->fillItemsOfAllocation(m_selection.allocation);
    if (m_browser->selectFirstItem())
        ItemViewClick();
    m_browser->searchTimer()->start();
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

} // namespace velmora
