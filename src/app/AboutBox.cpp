#include "app/AboutBox.h"

#include "platform/VersionInfo.h"
#include "ui_AboutBox.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace velmora {

namespace {

const QStringList FirstFiles = {QStringLiteral("ATTRIBUTION.md"), QStringLiteral("LICENSE")};

} // namespace

AboutBox::AboutBox(QWidget *parent, const QString &licenceFolder)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AboutBox>())
    , m_folder(licenceFolder)
{
    ui->setupUi(this);
    // Half as large again as the box's font, which the program sets in pixels.
    QFont nameFont = ui->ProgramName->font();
    if (nameFont.pixelSize() > 0)
        nameFont.setPixelSize(nameFont.pixelSize() * 3 / 2);
    else
        nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    ui->ProgramName->setFont(nameFont);
    ui->ProgramVersion->setText(QStringLiteral("Version ") + versionText());

    ui->LicenceList->addItems(licenceFiles(m_folder));
    connect(ui->LicenceList, &QListWidget::currentRowChanged, this, &AboutBox::showLicence);
    if (ui->LicenceList->count() > 0)
        ui->LicenceList->setCurrentRow(0);
    else
        ui->LicenceText->setPlainText(QStringLiteral("Keine Lizenztexte gefunden."));
}

AboutBox::~AboutBox() = default;

QStringList AboutBox::licenceFiles(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (auto first = FirstFiles.crbegin(); first != FirstFiles.crend(); ++first) {
        if (files.removeOne(*first))
            files.prepend(*first);
    }
    return files;
}

// Markdown is shown formatted, every other text as it is written, in a fixed
// font: licence texts are laid out with spaces.
void AboutBox::showLicence(int row)
{
    const QListWidgetItem *item = ui->LicenceList->item(row);
    if (!item)
        return;
    QFile file(QDir(m_folder).filePath(item->text()));
    if (!file.open(QIODevice::ReadOnly)) {
        ui->LicenceText->setPlainText(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(item->text()));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (item->text().endsWith(QLatin1String(".md"))) {
        ui->LicenceText->document()->setDefaultFont(font());
        ui->LicenceText->setMarkdown(text);
    } else {
        ui->LicenceText->document()->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        ui->LicenceText->setPlainText(text);
    }
}

} // namespace velmora
