#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class AboutBox;
}

namespace velmora {

// The resource folder with the attribution and the licence texts that the
// program's pictures and font, and the program itself, come with.
inline constexpr char16_t LicenceFolder[] = u":/licences";

// "Über Velmora Culture Item Sets": the program's name, version, purpose and
// licence, and every licence text found in the licence folder, one at a time.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr, const QString &licenceFolder = QString::fromUtf16(LicenceFolder));
    ~AboutBox() override;

    // The files of folder as the box lists them: the attribution and the
    // program's own licence first, then the others by name.
    static QStringList licenceFiles(const QString &folder);

private:
    void showLicence(int row);

    std::unique_ptr<Ui::AboutBox> ui;
    QString m_folder;
};

} // namespace velmora
