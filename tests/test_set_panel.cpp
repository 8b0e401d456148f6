// The buff effect rows of the set panel, laid out from the buffs of a small
// fixture folder. The panel is never shown; visibility is asked relative to it.
#include "data/Catalogue.h"
#include "data/DocumentStore.h"
#include "data/PictureCatalogue.h"
#include "set/GoodIcon.h"
#include "set/SetPanel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using velmora::DocumentStore;
using velmora::PictureCatalogue;

namespace {

// The macro must expand to a string literal, because it is joined with the folder name at compile
// time.
const QString Fixture = QStringLiteral(VELMORA_TEST_DATA "/buffs");
// The tables below write a missing buff as the documents do.
std::optional<QString> buffOrNone(const QString &guid)
{
    // Only the asterisk stands for a missing buff. An empty string would be passed on as a buff
    // with an empty GUID.
    return guid == QLatin1String("*") ? std::nullopt : std::optional<QString>(guid);
}
// Invisible in a label, but it allows a line break and counts in a comparison. Expected names that
// leave it out would differ from the fixture's although both look the same.
const QChar ZeroWidthSpace(0x200B);

// Catalogue pictures of the test, each a plain colour so that a test can tell
// which one a control shows.
const QList<std::pair<QString, QColor>> CataloguePictures = {
    {QStringLiteral("icon_grapes"), QColor(200, 0, 0)},     {QStringLiteral("icon_banana"), QColor(230, 220, 0)},
    {QStringLiteral("icon_cereals"), QColor(180, 140, 60)}, {QStringLiteral("Firebrigade2D"), QColor(255, 80, 0)},
    {QStringLiteral("Hospital2D"), QColor(0, 160, 0)},      {QStringLiteral("Police2d"), QColor(0, 0, 200)},
};

// An unknown name gives an invalid colour, which is also what centreColour gives for a label
// without a picture. Names passed here must therefore be in CataloguePictures for a comparison to
// prove anything.
QColor pictureColour(const QString &name)
{
    for (const auto &[picture, colour] : CataloguePictures) {
        if (picture == name)
            return colour;
    }
    return {};
}

// One pixel is enough because the test pictures are of a single colour, and the middle stays
// inside the picture at whatever size it was scaled to. For a 48 by 48 picture it is pixel (24,
// 24).
QColor centreColour(const QLabel *label)
{
    const QImage image = label->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Expected text of the row that a moderate buff fills, with the fertility's name set into the
// middle of the sentence.
QString oldWorldSentence(const QString &name)
{
    return QStringLiteral("Wenn der Botanische Garten in der Alten Welt oder in Kap Corvenna gesetzt ist, wird auf "
                          "der Insel ")
           + name + QStringLiteral(" bereitgestellt");
}

// Counterpart for the colony buff. The wording differs from the other sentence in more than the
// name of the world, so neither can be derived from the other.
QString newWorldSentence(const QString &name)
{
    return QStringLiteral("Wenn der Botanische Garten in der Neuen Welt gesetzt ist, wird auf der Insel ") + name
           + QStringLiteral(" bereitgestellt");
}

// Builds the name as the fixture texts spell it: Trauben becomes Trauben, a hyphen, the zero width
// space and Fruchtbarkeit. The parameter is read as UTF-8, so names with umlauts can be passed as
// well.
QString fertilityName(const char *good)
{
    return QString::fromUtf8(good) + QLatin1Char('-') + ZeroWidthSpace + QStringLiteral("Fruchtbarkeit");
}

} // namespace

// Each test shows one or more buffs on the panel and then checks which controls are visible, where
// they stand and what they say. The catalogue and the pictures are loaded once for the whole run,
// while the panel is built anew for each case. Members are destroyed in reverse order, so the
// panel goes before the catalogue and pictures it is attached to.
class TestSetPanel : public QObject
{
    Q_OBJECT

    velmora::Catalogue m_docs;
    // Holds the generated pictures and removes them from the disk when the test object is
    // destroyed.
    QTemporaryDir m_catalogueDir;
    std::unique_ptr<PictureCatalogue> m_pictures;
    std::unique_ptr<velmora::SetPanel> m_panel;

    // The three buffs go to the panel in the order plain, moderate, colony. The last two default
    // to none, so a test of a plain buff names just that one; a test of regional buffs passes
    // std::nullopt first.
    void showBuffs(std::optional<QString> plain, std::optional<QString> moderate = std::nullopt,
                   std::optional<QString> colony = std::nullopt)
    {
        m_panel->showBuffs({std::move(plain), std::move(moderate), std::move(colony)});
    }

    // Ends the whole run when the name is unknown. The QVERIFY macros leave a function with a
    // plain return and so cannot be used in one that returns a value. Callers can rely on a
    // non-null label.
    QLabel *control(const QString &name) const
    {
        auto *label = m_panel->findChild<QLabel *>(name);
        if (!label)
            qFatal("the set panel has no control %s", qPrintable(name));
        return label;
    }
    // isVisible would be false for every control here, because the panel itself is never on the
    // screen.
    bool shown(const QString &name) const { return control(name)->isVisibleTo(m_panel.get()); }
    // The position is relative to the parent widget, so tops can be compared with each other only
    // among controls that share the panel as their parent.
    int top(const QString &name) const { return control(name)->y(); }
    // The first coordinate below the control, so that a gap can be added directly: a label at 220
    // with a height of 30 ends at 250. QRect::bottom() would give 249.
    int bottom(const QString &name) const { return control(name)->y() + control(name)->height(); }
    QString text(const QString &name) const { return control(name)->text(); }

    // Names of the visible controls below the panel's header, sorted.
    QStringList shownRowControls() const
    {
        // The header's controls are left out because they belong to no effect row, so a panel
        // showing no effect gives an empty list.
        static const QStringList header{QStringLiteral("SetPicture"), QStringLiteral("AllocationPic2"),
                                        QStringLiteral("SetName"), QStringLiteral("SelectedSetLabel")};
        QStringList names;
        // Only direct children count, as widgets nested inside a control are not rows of their
        // own.
        for (const QWidget *child : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(m_panel.get()) && !header.contains(child->objectName()))
                names.append(child->objectName());
        }
        // findChildren follows the order in which the children are held, not the layout. Sorting
        // makes the result comparable, and lists it is compared with must be sorted the same way.
        names.sort();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // load gives a true value when it fails, hence the negation.
        QVERIFY2(!m_docs.load(Fixture), "fixture must load");
        QVERIFY(m_catalogueDir.isValid());
        for (const auto &[name, colour] : CataloguePictures) {
            QImage picture(48, 48, QImage::Format_ARGB32);
            picture.fill(colour);
            QVERIFY(picture.save(m_catalogueDir.filePath(name + QStringLiteral("@48x48.png"))));
        }
        m_pictures = std::make_unique<PictureCatalogue>(m_catalogueDir.path());
    }

    void init()
    {
        // A fresh panel for each test function and each data row, so a case depends only on the
        // buffs it shows itself. The panel must be attached to its catalogue and pictures before a
        // buff can be shown.
        m_panel = std::make_unique<velmora::SetPanel>();
        m_panel->attach(m_docs, *m_pictures);
    }
    void cleanup() { m_panel.reset(); }

    void targetsRowAndTheRowBelowIt()
    {
        // The first row of the panel stands at 220, and later expectations in this class count
        // from there.
        showBuffs(QStringLiteral("5001"));
        QCOMPARE(text(QStringLiteral("EffectedTargets")), QStringLiteral("Beeinflußt Bauernhaus, Arbeiterhaus"));
        QCOMPARE(top(QStringLiteral("EffectedTargets")), 220);
        QCOMPARE(control(QStringLiteral("EffectedTargets"))->width(), 220);
        // The height of the targets label depends on its text and on the font, so the next row is
        // computed from the measured bottom plus the gap of 10 instead of a fixed number.
        const int below = bottom(QStringLiteral("EffectedTargets")) + 10;
        for (const char *name : {"Productivity", "ProductivityLabel", "ProductivityImage"})
            QCOMPARE(top(QString::fromLatin1(name)), below);
        QCOMPARE(text(QStringLiteral("Productivity")), QStringLiteral("+25%"));
        // The name keeps the separator that follows it, although the label's text has none at its
        // end. A comparison with this value has to allow for the comma and the space.
        QCOMPARE(m_panel->lastTargetName(), QStringLiteral("Arbeiterhaus, "));
        QCOMPARE(shownRowControls(),
                 (QStringList{"EffectedTargets", "Productivity", "ProductivityImage", "ProductivityLabel"}));

        // A buff without targets hides the row and forgets the last target's name.
        showBuffs(QStringLiteral("5099"));
        QVERIFY(!shown(QStringLiteral("EffectedTargets")));
        QCOMPARE(m_panel->lastTargetName(), QString());
        // With no row placed, the next one would start where the first row always starts.
        QCOMPARE(m_panel->nextRowTop(), 220);
    }

    // The row names give the raw number where the treatment depends on it. The treatments differ
    // in how they handle the sign, the percent sign and numbers of one digit, so the edge cases
    // matter more than the number of effects covered.
    void valueTreatments_data()
    {
        QTest::addColumn<QString>("buff");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // A positive number gets a plus sign, a negative one keeps its own minus, and a percent
        // sign follows: 25 becomes +25% and -50 becomes -50%.
        QTest::newRow("percent 25") << "5001"
                                    << "Productivity"
                                    << "+25%";
        QTest::newRow("percent -50") << "5002"
                                     << "Maintenance"
                                     << "-50%";
        QTest::newRow("always plus 30") << "5002"
                                        << "AttractivenessSetValue"
                                        << "+30%";
        // This treatment puts the plus in front without looking at the number, so -5 comes out as
        // +-5%. The expectation pins exactly that text.
        QTest::newRow("always plus ignores the sign") << "5003"
                                                      << "AttractivenessSetValue"
                                                      << "+-5%";
        QTest::newRow("always plus 100") << "5002"
                                         << "PassiveTrade"
                                         << "+100%";
        // The sign is handled as for a percentage, but no percent sign follows: 10 becomes +10 and
        // -3 stays -3.
        QTest::newRow("signed number 10") << "5002"
                                          << "AddHappiness"
                                          << "+10";
        QTest::newRow("signed number -3") << "5003"
                                          << "AddHappiness"
                                          << "-3";
        // A whole number of one digit stands for tens, with or without a minus: -1 is shown as
        // -10% and 3 as +30%.
        QTest::newRow("tens -1") << "5002"
                                 << "IncidentIllnessIncrease"
                                 << "-10%";
        QTest::newRow("tens 3") << "5002"
                                << "ForwardSpeed"
                                << "+30%";
        // From 10 on the number is taken as it is, so 10 gives +10% and not +100%. Together with
        // the row for 9, which gives +90%, this fixes the border between the two forms.
        QTest::newRow("tens 10") << "5002"
                                 << "IgnoreDamageFactor"
                                 << "+10%";
        // Zero is a single digit too and gets a second one, which gives +00%. This shows that a
        // character is added to the text; a multiplication would leave a single 0.
        QTest::newRow("tens 0") << "5003"
                                << "IncidentIllnessIncrease"
                                << "+00%";
        QTest::newRow("tens 9") << "5003"
                                << "ForwardSpeed"
                                << "+90%";
        QTest::newRow("tens -5") << "5003"
                                 << "IgnoreDamageFactor"
                                 << "-50%";
        // A number with a fraction gets no extra zero: 2.5 becomes +2.5%, and -0.5 below keeps its
        // minus and becomes -0.5%.
        QTest::newRow("tens not whole") << "5004"
                                        << "IncidentIllnessIncrease"
                                        << "+2.5%";
        QTest::newRow("tens not whole, negative") << "5004"
                                                  << "ForwardSpeed"
                                                  << "-0.5%";
        // From here on each row covers one more effect that uses the signed percentage, so a
        // control wired to the wrong effect is noticed.
        QTest::newRow("workforce needed") << "5002"
                                          << "WorkforceAmount"
                                          << "-20%";
        QTest::newRow("income per house") << "5002"
                                          << "ResidenceTaxUpgrade"
                                          << "+15%";
        QTest::newRow("workforce") << "5002"
                                   << "WorkforceModifier"
                                   << "+5%";
        QTest::newRow("ship maintenance") << "5002"
                                          << "ShipMaintenance"
                                          << "-25%";
        QTest::newRow("more visits") << "5002"
                                     << "VisitorHarbourUpgrade"
                                     << "+50%";
        QTest::newRow("unit movement rate") << "5002"
                                            << "ResolverUnitMovementSpeed"
                                            << "+20%";
        QTest::newRow("damage per shot") << "5002"
                                         << "BaseDamage"
                                         << "+15%";
        QTest::newRow("hit points") << "5002"
                                    << "MaxHitpoints"
                                    << "+12%";
    }
    // Visibility is checked before the text, because a hidden label can still hold the right
    // words.
    void valueTreatments()
    {
        QFETCH(QString, buff);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        showBuffs(buff);
        QVERIFY(shown(value));
        QCOMPARE(text(value), expected);
    }

    // A buff with every effect: each row stands below the one before it, in
    // the fixed order, with its own step.
    void everyRowInOrder()
    {
        // One expected row: the control that decides where the next row starts, the distance to
        // it, and the controls that must share its top. A step of 0 means that the distance
        // depends on the height of the text.
        struct Row
        {
            const char *name;
            int step; // > 0: fixed step to the next row
            int gap;  // otherwise the next row follows this label's bottom plus the gap
            QStringList sameTop;
        };
        // The order of this list is the expected order on the panel, from top to bottom. A heading
        // with its text below takes two entries, such as ShipHitpointDamageFactorLabel with a step
        // of 20 followed by its sentence. The fertility rows are absent because the buff is shown
        // as a plain one.
        const QList<Row> rows = {
            {"EffectedTargets", 0, 10, {}},
            {"AttractivenessSetValue", 26, 0, {"AttractivenessSetLabel", "AttractivenessSetImage"}},
            {"Productivity", 26, 0, {"ProductivityLabel", "ProductivityImage"}},
            {"Maintenance", 26, 0, {"MaintenanceLabel", "MaintenanceImage"}},
            {"WorkforceAmount", 26, 0, {"WorkforceAmountLabel", "WorkforceAmountImage"}},
            {"ResidenceTaxUpgrade", 26, 0, {"ResidenceTaxUpgradeLabel", "ResidenceTaxUpgradeImage"}},
            {"WorkforceModifier", 26, 0, {"WorkforceModifierLabel", "WorkforceModifierImage"}},
            {"AddHappiness", 26, 0, {"AddHappinessLabel", "AddHappinessImage"}},
            {"IncidentIllnessIncrease", 26, 0, {"IncidentIllnessIncreaseLabel", "IncidentIllnessIncreaseImage"}},
            {"IgnoreDamageFactor", 26, 0, {"IgnoreDamageFactorLabel", "IgnoreDamageFactorImage"}},
            {"ForwardSpeed", 26, 0, {"ForwardSpeedLabel", "ForwardSpeedImage"}},
            {"ShipMaintenance", 26, 0, {"ShipMaintenanceLabel", "ShipMaintenanceImage"}},
            {"PassiveTrade", 26, 0, {"PassiveTradeLabel", "PassiveTradeImage"}},
            {"DivBellObjectStr", 0, 6, {"DivBellObjectStrImage"}}, // its sentence takes two lines
            {"DivBellText", 26, 0, {"DivBellTextImage"}},
            {"DivBellRarity", 0, 6, {}},
            {"DivBellScrapValue", 26, 0, {"DivBellScrapValueText", "DivBellScrapValueImage"}},
            {"GoodConsumption", 26, 0, {"GoodConsumptionLabel", "GoodConsumptionImage"}},
            {"GoodConsumptionText", 0, 6, {}},
            {"VisitorHarbourUpgrade", 26, 0, {"VisitorHarbourUpgradeLabel", "VisitorHarbourUpgradeImage"}},
            {"VisitorHarbourUpgradeText", 0, 6, {}},
            {"ResolverUnitMovementSpeed", 26, 0, {"ResolverUnitMovementSpeedLabel", "ResolverUnitMovementSpeedImage"}},
            {"ResolverUnitCount", 26, 0, {"ResolverUnitCountLabel", "ResolverUnitCountImage"}},
            {"ShipAttackerDamageFactor", 26, 0, {"ShipAttackerDamageFactorLabel", "ShipAttackerDamageFactorImage"}},
            {"ShipHitpointDamageFactorLabel", 20, 0, {"ShipHitpointDamageFactorImage"}},
            {"ShipHitpointDamageFactor", 0, 6, {}},
            {"EffectedSetAttractivenessValue",
             26,
             0,
             {"EffectedSetAttractivenessLabel", "EffectedSetAttractivenessImage"}},
            {"EffectedSetTargets", 0, 10, {}},
            {"BaseDamage", 24, 0, {"BaseDamageLabel", "BaseDamageImage"}},
            {"MaxHitpoints", 24, 0, {"MaxHitpointsLabel", "MaxHitpointsImage"}},
            {"Delimiter7", 8, 0, {}},
            {"InfoSetDescription", 0, 6, {}},
        };
        showBuffs(QStringLiteral("5002"));

        // Collects every control met on the way, so that the end of the test can also rule out
        // controls that the table does not name.
        QStringList expectedShown;
        int expectedTop = 220;
        // The expected top is carried from row to row. If the targets label is 30 high, it ends at
        // 250 and AttractivenessSetValue must stand at 260; its step of 26 then puts Productivity
        // at 286. A row out of place therefore fails at its own name.
        for (const Row &row : rows) {
            const QString name = QString::fromLatin1(row.name);
            QVERIFY2(shown(name), row.name);
            QCOMPARE(top(name), expectedTop);
            expectedShown.append(name);
            for (const QString &companion : row.sameTop) {
                QVERIFY2(shown(companion), qPrintable(companion));
                QCOMPARE(top(companion), expectedTop);
                expectedShown.append(companion);
            }
            expectedTop = row.step > 0 ? expectedTop + row.step : bottom(name) + row.gap;
        }
        // After the last entry the expected top lies 6 below the description, where a further row
        // would go.
        QCOMPARE(m_panel->nextRowTop(), expectedTop);
        expectedShown.sort();
        // The loop proves that the listed controls are shown; this comparison proves that no
        // others are.
        QCOMPARE(shownRowControls(), expectedShown);
    }

    // The moderate buff brings the passive trade, its own fertility and the diving bell, and the
    // colony buff adds the second fertility. Each fertility row takes 76, so the diving bell
    // follows at t + 152, twice that height.
    void fertilityRowsStandBetweenHarbourAndDivingBell()
    {
        showBuffs(std::nullopt, QStringLiteral("5070"), QStringLiteral("5071"));
        const int t = top(QStringLiteral("PassiveTrade")) + 26;
        QCOMPARE(top(QStringLiteral("ModerateAddedFertility")), t);
        QCOMPARE(top(QStringLiteral("ModerateAddedFertilityImage")), t);
        QCOMPARE(top(QStringLiteral("ColonyAddedFertility")), t + 76);
        QCOMPARE(top(QStringLiteral("ColonyAddedFertilityImage")), t + 76);
        QCOMPARE(top(QStringLiteral("DivBellObjectStr")), t + 152);

        // Read from the catalogue, so the sentences are checked with the very name the panel had
        // to look up, and only then is that name compared with the expected spelling.
        const QString grapes = m_docs.text(QStringLiteral("200001"));
        const QString bananas = m_docs.text(QStringLiteral("200002"));
        QCOMPARE(grapes, fertilityName("Trauben"));
        QCOMPARE(text(QStringLiteral("ModerateAddedFertility")), oldWorldSentence(grapes));
        QCOMPARE(text(QStringLiteral("ColonyAddedFertility")), newWorldSentence(bananas));
        // The break opportunity has to reach the label; stripping it on the way would leave the
        // long name in one piece.
        QVERIFY(text(QStringLiteral("ColonyAddedFertility")).contains(ZeroWidthSpace));

        // The picture is found through the name of the fertility. The mapping is checked on its
        // own first, so a failure further down points at the control and not at the keyword
        // search.
        QCOMPARE(velmora::goodIconName(grapes), QStringLiteral("icon_grapes"));
        QCOMPARE(velmora::goodIconName(bananas), QStringLiteral("icon_banana"));
        QCOMPARE(centreColour(control(QStringLiteral("ModerateAddedFertilityImage"))), pictureColour("icon_grapes"));
        QCOMPARE(centreColour(control(QStringLiteral("ColonyAddedFertilityImage"))), pictureColour("icon_banana"));
        QCOMPARE(control(QStringLiteral("ModerateAddedFertilityImage"))->pixmap().size(), QSize(48, 48));

        // The New-World buff contributes its fertility only.
        QVERIFY(!shown(QStringLiteral("Productivity")));
    }

    // Name and picture have separate columns because a row can be shown without a picture. Only an
    // empty name means that the whole row is missing.
    void fertilityOutcomes_data()
    {
        QTest::addColumn<QString>("moderate");
        QTest::addColumn<QString>("colony");
        QTest::addColumn<QString>("oldWorldName"); // empty: the row is hidden
        QTest::addColumn<bool>("oldWorldPicture");
        QTest::addColumn<QString>("newWorldName");
        QTest::addColumn<bool>("newWorldPicture");
        QTest::newRow("goods with pictures")
            << "5070"
            << "5071" << fertilityName("Trauben") << true << fertilityName("Bananen") << true;
        // Salz contains none of the known keywords, so its row has a sentence but no picture. The
        // other fertility has no text, and its GUID 200004 takes the place of the name in the
        // sentence.
        QTest::newRow("no keyword, no text") << "5072"
                                             << "5073" << fertilityName("Salz") << false << "200004" << false;
        // A GUID that leads to no asset hides only its own row. The other world's row must still
        // appear with its name and picture.
        QTest::newRow("New-World buff without asset") << "5074"
                                                      << "999999" << fertilityName("Getreide") << true << "" << false;
        QTest::newRow("New-World buff without fertility") << "5074"
                                                          << "5099" << fertilityName("Getreide") << true << "" << false;
        // The reverse case: the lower row alone is shown, which proves that it does not depend on
        // the upper one.
        QTest::newRow("Old-World buff without fertility") << "5099"
                                                          << "5071"
                                                          << "" << false << fertilityName("Bananen") << true;
    }
    void fertilityOutcomes()
    {
        QFETCH(QString, moderate);
        QFETCH(QString, colony);
        QFETCH(QString, oldWorldName);
        QFETCH(bool, oldWorldPicture);
        QFETCH(QString, newWorldName);
        QFETCH(bool, newWorldPicture);
        showBuffs(std::nullopt, moderate, colony);

        // Both rows follow the same rules, so they run through the same checks. The sentence is
        // also built for an empty name, but the loop leaves such a row before the sentence is
        // compared.
        const struct
        {
            QString label, picture, name, sentence;
            bool hasPicture;
        } rows[] = {
            {"ModerateAddedFertility", "ModerateAddedFertilityImage", oldWorldName, oldWorldSentence(oldWorldName),
             oldWorldPicture},
            {"ColonyAddedFertility", "ColonyAddedFertilityImage", newWorldName, newWorldSentence(newWorldName),
             newWorldPicture},
        };
        for (const auto &row : rows) {
            // Label and picture control are shown or hidden together, even when there is no
            // picture to put into the control.
            QCOMPARE(shown(row.label), !row.name.isEmpty());
            QCOMPARE(shown(row.picture), !row.name.isEmpty());
            if (row.name.isEmpty())
                continue;
            QCOMPARE(text(row.label), row.sentence);
            // Visibility cannot tell the two cases apart here: for Salz the picture control is
            // visible but its pixmap is null.
            QCOMPARE(!control(row.picture)->pixmap().isNull(), row.hasPicture);
        }
        // The distance of 76 is fixed. It holds for the row without a picture as well and does not
        // depend on the length of the sentence.
        if (!oldWorldName.isEmpty() && !newWorldName.isEmpty())
            QCOMPARE(top(QStringLiteral("ColonyAddedFertility")), top(QStringLiteral("ModerateAddedFertility")) + 76);
    }

    // goodIconName looks for keywords anywhere inside a name, so each row checks one keyword
    // embedded in a longer word or sentence. No panel is involved.
    void goodIconName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        // The keyword is the singular Banane, which is found inside Bananen.
        QTest::newRow("Banane inside Bananen") << fertilityName("Bananen") << "icon_banana";
        QTest::newRow("Kakao") << "Kakaobohnen"
                               << "icon_cocoa";
        QTest::newRow("Kaffee") << fertilityName("Kaffee") << "icon_coffee_beans";
        QTest::newRow("Baumwoll") << "Baumwollfeld"
                                  << "icon_cotton";
        // Several keywords can lead to one picture: Tier and Jagd both give the fur, as Wein and
        // Trauben give the grapes and Austern and Perlen the pearls.
        QTest::newRow("Tier") << "Tierfelle"
                              << "icon_fur";
        QTest::newRow("Jagd") << "Jagdgründe"
                              << "icon_fur";
        QTest::newRow("Getreide") << fertilityName("Getreide") << "icon_cereals";
        QTest::newRow("Wein") << "Weinberg"
                              << "icon_grapes";
        QTest::newRow("Trauben") << fertilityName("Trauben") << "icon_grapes";
        QTest::newRow("Hopfen") << fertilityName("Hopfen") << "icon_hops";
        QTest::newRow("Mais") << "Maisfeld"
                              << "icon_corn";
        QTest::newRow("Austern") << "Austernbank"
                                 << "icon_pearls";
        QTest::newRow("Perlen") << "Perlenfischer"
                                << "icon_pearls";
        QTest::newRow("Paprika") << fertilityName("Paprika") << "icon_pepper";
        QTest::newRow("Kartoffel") << "Kartoffelacker"
                                   << "icon_potatoes";
        QTest::newRow("Kautschuk") << fertilityName("Kautschuk") << "icon_caoutchouc";
        QTest::newRow("Tabak") << fertilityName("Tabak") << "icon_tobacco";
        QTest::newRow("Zucker") << fertilityName("Zuckerrohr") << "icon_cane_sugar";
        // Two keywords match here, and the one that comes later in the keyword list decides. The
        // next row turns the words around and expects the same picture, so the place of a word in
        // the name has no influence. Reordering the keywords would change the result for such
        // names.
        QTest::newRow("later keyword wins") << "Kaffee mit Zucker"
                                            << "icon_cane_sugar";
        QTest::newRow("later keyword wins over an earlier one later in the name") << "Zucker und Kaffee"
                                                                                  << "icon_cane_sugar";
        // The search respects case, so a name in lower case finds nothing and the result is an
        // empty string, just as for a name without a keyword.
        QTest::newRow("case matters") << "banane"
                                      << "";
        QTest::newRow("no keyword") << fertilityName("Salz") << "";
    }
    void goodIconName()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QCOMPARE(velmora::goodIconName(name), picture);
    }

    // The block column covers five controls that appear together, while the scrap row is
    // independent of them. The table has cases with the block alone, with the scrap row alone,
    // with both and with neither.
    void divingBell_data()
    {
        QTest::addColumn<QString>("buff");
        QTest::addColumn<bool>("block");
        QTest::addColumn<QString>("allocation");
        QTest::addColumn<QString>("rarities");
        QTest::addColumn<QString>("scrap"); // empty: no scrap row
        // The rarities are joined without a space after the comma, and the last one with the word
        // und. The text is compared character by character, so the spacing matters.
        QTest::newRow("animals") << "5010" << true << "Erhöhte Chance, Tiere zu finden."
                                 << "Selten,Episch und Legendär"
                                 << "";
        QTest::newRow("artefacts") << "5011" << true << "Erhöhte Chance, Artefakte zu finden."
                                   << "Selten,Episch und Legendär"
                                   << "";
        QTest::newRow("machines, epic only") << "5012" << true << "Erhöhte Chance, Maschinen zu finden."
                                             << "Selten und Episch"
                                             << "";
        // With both allocations named, only the sentence for the artefacts appears. A single
        // rarity stands without any joining word, and the scrap value has a space before its
        // percent sign.
        QTest::newRow("zoo and museum, rare only, scrap") << "5013" << true << "Erhöhte Chance, Artefakte zu finden."
                                                          << "Selten"
                                                          << "20 %";
        // The block stays visible without anything to name. Its allocation sentence is empty, and
        // the rarity sentence has nothing between its two halves, which leaves two spaces in a
        // row.
        QTest::newRow("no rarity named, no allocation") << "5014" << true << ""
                                                        << ""
                                                        << "";
        QTest::newRow("scrap only") << "5015" << false << ""
                                    << ""
                                    << "10 %";
        // Weights for an allocation are not enough to bring up the block, so the panel stays empty
        // and the next row stays at 220.
        QTest::newRow("allocation weights only") << "5016" << false << ""
                                                 << ""
                                                 << "";
    }
    void divingBell()
    {
        QFETCH(QString, buff);
        QFETCH(bool, block);
        QFETCH(QString, allocation);
        QFETCH(QString, rarities);
        QFETCH(QString, scrap);
        showBuffs(buff);

        const QStringList blockControls{"DivBellObjectStr", "DivBellObjectStrImage", "DivBellText", "DivBellTextImage",
                                        "DivBellRarity"};
        for (const QString &name : blockControls)
            QCOMPARE(shown(name), block);
        // Follows the layout through whichever parts are shown, so the scrap row and the final
        // check work the same with and without the block.
        int next = 220;
        if (block) {
            QCOMPARE(text(QStringLiteral("DivBellObjectStr")), allocation);
            QCOMPARE(text(QStringLiteral("DivBellText")), QStringLiteral("Taucherglocke für Raritäten"));
            QCOMPARE(text(QStringLiteral("DivBellRarity")),
                     QStringLiteral("Erhöhte Chance, beim Tauchen Items der Rarität ") + rarities
                         + QStringLiteral(" zu finden."));
            // Both sentences show whole; the allocation sentence wraps in its
            // narrow label and pushes the rows below down.
            for (const char *name : {"DivBellObjectStr", "DivBellRarity"}) {
                const QLabel *sentence = control(QString::fromLatin1(name));
                // A wrapped label needs a certain height for its width. If the label is lower than
                // that, its last line is cut off even though text() is complete.
                QVERIFY2(sentence->heightForWidth(sentence->width()) <= sentence->height(), name);
            }
            const int object = control(QStringLiteral("DivBellObjectStr"))->height();
            // The second row stands at least 26 below the first and moves further down when the
            // sentence needs more room. A label 20 high gives 246, one 36 high gives 262.
            const int second = 220 + std::max(26, object + 6);
            // Applies to the real sentences and skips the empty one. The shortest, about Tiere,
            // has 32 characters, and second is above 246 only if the label is higher than 20, so
            // this makes sure that the wrapped case is really tested.
            if (allocation.size() > 25)
                QVERIFY2(second > 246, "a long allocation sentence takes two lines");
            QCOMPARE(top(QStringLiteral("DivBellObjectStr")), 220);
            QCOMPARE(top(QStringLiteral("DivBellObjectStrImage")), 220);
            QCOMPARE(control(QStringLiteral("DivBellObjectStr"))->width(), 180);
            QCOMPARE(top(QStringLiteral("DivBellText")), second);
            QCOMPARE(top(QStringLiteral("DivBellTextImage")), second);
            QCOMPARE(top(QStringLiteral("DivBellRarity")), second + 26);
            QCOMPARE(control(QStringLiteral("DivBellRarity"))->width(), 220);
            // Below the second row come a step of 26, the rarity sentence at its measured height
            // and a gap of 6. The scrap row must start exactly there.
            next = second + 26 + control(QStringLiteral("DivBellRarity"))->height() + 6;
        }
        for (const char *name : {"DivBellScrapValue", "DivBellScrapValueImage", "DivBellScrapValueText"}) {
            QCOMPARE(shown(QString::fromLatin1(name)), !scrap.isEmpty());
            if (!scrap.isEmpty())
                QCOMPARE(top(QString::fromLatin1(name)), next);
        }
        if (!scrap.isEmpty()) {
            QCOMPARE(text(QStringLiteral("DivBellScrapValue")), scrap);
            next += 26;
        }
        // Covers the hidden parts too: a part that is not shown must not leave a gap behind.
        QCOMPARE(m_panel->nextRowTop(), next);
    }

    // An empty caption means no row at all, while an empty value hides only the number beside the
    // caption. Captions, amounts and sentences are spelled as the panel shows them.
    void goodConsumption_data()
    {
        QTest::addColumn<QString>("buff");
        QTest::addColumn<QString>("caption"); // empty: the row is hidden
        QTest::addColumn<QString>("value");   // empty: the value is hidden
        QTest::addColumn<QString>("sentence");
        const QString less = QStringLiteral("Einwohner verbrauchen ");
        const QString supplied = QStringLiteral("Einwohner sind versorgt mit ");
        // The names are joined with commas and the last one with und. The amount is shown once as
        // the value and again inside the sentence.
        QTest::newRow("eight needs")
            << "5020"
            << "Bedürfniss Malus"
            << "-5%"
            << less + "-5% weniger Fisch, Arbeitskleidung, Schnaps, Brot, Seife, Bier, Konserven und Nähmaschinen";
        QTest::newRow("two needs") << "5021"
                                   << "Bedürfniss Malus"
                                   << "-10%" << less + "-10% weniger Fisch und Arbeitskleidung";
        QTest::newRow("three needs") << "5022"
                                     << "Bedürfniss Malus"
                                     << "-5%" << less + "-5% weniger Fisch, Arbeitskleidung und Schnaps";
        // An amount of 100 in either direction means that the need is fully met. The caption
        // changes to the bonus, the number disappears and the other sentence is used; the next row
        // shows that -100 does the same.
        QTest::newRow("100 supplies") << "5023"
                                      << "Bedürfniss Bonus"
                                      << "" << supplied + "Fisch";
        QTest::newRow("-100 supplies") << "5024"
                                       << "Bedürfniss Bonus"
                                       << "" << supplied + "Fisch";
        // One short of the limit is still a reduction, so -99 and 99 keep the caption, the value
        // and the first sentence.
        QTest::newRow("-99 reduces") << "5025"
                                     << "Bedürfniss Malus"
                                     << "-99%" << less + "-99% weniger Fisch";
        QTest::newRow("99 reduces") << "5026"
                                    << "Bedürfniss Malus"
                                    << "99%" << less + "99% weniger Fisch";
        // Unlike the other percentages of the panel, this one gets no plus sign: 5 is shown as 5%.
        QTest::newRow("positive keeps its bare form") << "5027"
                                                      << "Bedürfniss Malus"
                                                      << "5%" << less + "5% weniger Fisch";
        // The row has room for one amount. When the needs carry different ones, the last amount is
        // used for all the names in the sentence.
        QTest::newRow("last amount counts") << "5028"
                                            << "Bedürfniss Malus"
                                            << "-5%" << less + "-5% weniger Fisch und Arbeitskleidung";
        // The text kept of the last name, from Sehr to Bedürfniss, is exactly 39 characters long,
        // spaces included. Changing the length or the fixture's name changes this expectation.
        QTest::newRow("last name cut after 39 characters")
            << "5029"
            << "Bedürfniss Malus"
            << "-5%" << less + "-5% weniger Fisch und Sehr lange Bezeichnung eines Bedürfniss";
        // The last comma of the joined names is the one replaced by und, even when it belongs to a
        // name. Here it falls inside the last need, which is split into Fisch and geräuchert.
        QTest::newRow("comma inside the last name")
            << "5030"
            << "Bedürfniss Malus"
            << "-5%" << less + "-5% weniger Arbeitskleidung, Fisch und geräuchert";
        QTest::newRow("no need at all") << "5031"
                                        << ""
                                        << ""
                                        << "";
        // The caption and the sentence remain, but the value is hidden, and the sentence continues
        // with weniger directly, without a number or a second space.
        QTest::newRow("need without amount") << "5032"
                                             << "Bedürfniss Malus"
                                             << "" << less + "weniger Fisch";
        QTest::newRow("amount not whole") << "5033"
                                          << "Bedürfniss Malus"
                                          << "7.5%" << less + "7.5% weniger Fisch";
        // The row is shown for the amount alone. With no name to add, the sentence ends in a
        // space, which the comparison requires.
        QTest::newRow("amount without need") << "5034"
                                             << "Bedürfniss Malus"
                                             << "-5%" << less + "-5% weniger ";
    }
    void goodConsumption()
    {
        QFETCH(QString, buff);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, sentence);
        showBuffs(buff);

        const bool row = !caption.isEmpty();
        for (const char *name : {"GoodConsumptionLabel", "GoodConsumptionImage", "GoodConsumptionText"})
            QCOMPARE(shown(QString::fromLatin1(name)), row);
        // Checked apart from the other three controls, because a fully met need shows the row
        // without its value.
        QCOMPARE(shown(QStringLiteral("GoodConsumption")), !value.isEmpty());
        if (!row) {
            QCOMPARE(m_panel->nextRowTop(), 220);
            // Nothing is laid out in this case, so there are no texts or positions left to
            // compare.
            return;
        }
        QCOMPARE(text(QStringLiteral("GoodConsumptionLabel")), caption);
        QCOMPARE(text(QStringLiteral("GoodConsumptionText")), sentence);
        if (!value.isEmpty())
            QCOMPARE(text(QStringLiteral("GoodConsumption")), value);
        for (const char *name : {"GoodConsumptionLabel", "GoodConsumptionImage", "GoodConsumption"})
            QCOMPARE(top(QString::fromLatin1(name)), 220);
        // The sentence stands one step of 26 below the caption. Its own height then decides where
        // the next row goes, with a gap of 6.
        QCOMPARE(top(QStringLiteral("GoodConsumptionText")), 246);
        QCOMPARE(control(QStringLiteral("GoodConsumptionText"))->width(), 220);
        QCOMPARE(m_panel->nextRowTop(), bottom(QStringLiteral("GoodConsumptionText")) + 6);
    }

    // Buffs in a row on one panel: a matching last target names the units and
    // shows their picture, any other falls back to the form's caption and
    // picture, and so does a buff without targets after one with them.
    void resolverUnits()
    {
        // Taken before the first buff is shown, since a buff with a matching target replaces this
        // picture.
        const QImage formPicture = control(QStringLiteral("ResolverUnitCountImage"))->pixmap().toImage();
        // If the form had no picture, the comparisons below would hold for any empty label and
        // prove nothing.
        QVERIFY(!formPicture.isNull());
        // The order of the steps is part of the test. Buffs that use the form's picture follow
        // ones that changed it, so a caption or picture left over from the step before would be
        // noticed. The last step has no targets and comes right after one that named the
        // firefighters.
        const struct
        {
            const char *buff;
            QString caption;
            QString value;
            QString picture; // empty: the form's picture
        } steps[] = {
            {"5040", "Zusätzliche Einheiten", "+2", ""}, {"5041", "Feuerwehrleute", "+3", "Firebrigade2D"},
            {"5043", "Zusätzliche Einheiten", "+1", ""}, {"5042", "Ärzte", "-1", "Hospital2D"},
            {"5040", "Zusätzliche Einheiten", "+2", ""}, {"5041", "Feuerwehrleute", "+3", "Firebrigade2D"},
            {"5044", "Zusätzliche Einheiten", "+4", ""},
        };
        for (const auto &step : steps) {
            showBuffs(QString::fromLatin1(step.buff));
            const QString context = QString::fromLatin1(step.buff);
            QVERIFY2(shown(QStringLiteral("ResolverUnitCount")), qPrintable(context));
            QCOMPARE(text(QStringLiteral("ResolverUnitCountLabel")), step.caption);
            QCOMPARE(text(QStringLiteral("ResolverUnitCount")), step.value);
            const QLabel *picture = control(QStringLiteral("ResolverUnitCountImage"));
            if (step.picture.isEmpty())
                QCOMPARE(picture->pixmap().toImage(), formPicture);
            else
                QCOMPARE(centreColour(picture), pictureColour(step.picture));
            // Most steps have a row of targets above the units, whose height depends on the names
            // in it. Without targets, the units take the first place at 220.
            const int below =
                shown(QStringLiteral("EffectedTargets")) ? bottom(QStringLiteral("EffectedTargets")) + 10 : 220;
            for (const char *name : {"ResolverUnitCount", "ResolverUnitCountLabel", "ResolverUnitCountImage"})
                QCOMPARE(top(QString::fromLatin1(name)), below);
            QCOMPARE(m_panel->nextRowTop(), below + 26);
        }
    }

    // The percentage comes from the first digit after the point: 1.5 gives +50 %, and 1.25 gives
    // +20 % because its second decimal is dropped. Like the scrap value, it has a space before the
    // percent sign.
    void damageFactor_data()
    {
        QTest::addColumn<QString>("buff");
        QTest::addColumn<QString>("caption"); // empty: the row is hidden
        QTest::addColumn<QString>("value");
        QTest::newRow("sail ships 1.2") << "5050"
                                        << "Schaden an Segelschiffen"
                                        << "+20 %";
        QTest::newRow("steam ships 1.5") << "5051"
                                         << "Schaden an Dampfschiffen"
                                         << "+50 %";
        QTest::newRow("buildings 1.25") << "5052"
                                        << "Schaden an Gebäuden"
                                        << "+20 %";
        QTest::newRow("factor without a point") << "5053"
                                                << "Schaden an Segelschiffen"
                                                << "+20 %";
        // A buff can name more than one kind of target, but there is only one row, so the kinds
        // have a fixed precedence in which buildings come before sailing ships.
        QTest::newRow("building wins over sail") << "5054"
                                                 << "Schaden an Gebäuden"
                                                 << "+30 %";
        QTest::newRow("no kind") << "5055"
                                 << ""
                                 << "";
        // Neither half is enough: without a kind there is no caption and without a factor no
        // value, and in both cases the row stays hidden.
        QTest::newRow("kind without factor") << "5056"
                                             << ""
                                             << "";
        // A kind is chosen only if it has a factor. One without it is passed over, and the sailing
        // ships with their factor fill the row.
        QTest::newRow("a kind without factor does not count") << "5057"
                                                              << "Schaden an Segelschiffen"
                                                              << "+40 %";
    }
    void damageFactor()
    {
        QFETCH(QString, buff);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        showBuffs(buff);
        const bool row = !caption.isEmpty();
        for (const char *name :
             {"ShipAttackerDamageFactor", "ShipAttackerDamageFactorLabel", "ShipAttackerDamageFactorImage"}) {
            QCOMPARE(shown(QString::fromLatin1(name)), row);
            if (row)
                QCOMPARE(top(QString::fromLatin1(name)), 220);
        }
        if (row) {
            QCOMPARE(text(QStringLiteral("ShipAttackerDamageFactorLabel")), caption);
            QCOMPARE(text(QStringLiteral("ShipAttackerDamageFactor")), value);
        } else {
            // These buffs have no other effect, so a hidden row must leave the panel as if nothing
            // had been shown.
            QCOMPARE(m_panel->nextRowTop(), 220);
        }
    }

    void hitpointDamage_data()
    {
        QTest::addColumn<bool>("withText");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("text 21585") << true
                                    << "Ihr Schiff fügt erhöhten Schaden zu, wenn seine Trefferpunkte niedriger sind.";
        QTest::newRow("text missing") << false << "NoText";
    }
    // Shows one buff twice, once with its explanatory text in the catalogue and once without. For
    // the second case a changed copy of the fixture is loaded, so the shared catalogue and the
    // files in the source folder stay as they are.
    void hitpointDamage()
    {
        QFETCH(bool, withText);
        QFETCH(QString, sentence);
        QTemporaryDir copy;
        velmora::Catalogue withoutText;
        if (!withText) {
            // The whole folder is copied because the catalogue loads a folder, and only the text
            // file in the copy is then changed.
            for (const QString &file : QDir(Fixture).entryList(QDir::Files))
                QVERIFY(QFile::copy(Fixture + QLatin1Char('/') + file, copy.filePath(file)));
            QFile german(copy.filePath(QStringLiteral("German.xml")));
            QVERIFY(german.open(QIODevice::ReadOnly));
            QString xml = QString::fromUtf8(german.readAll());
            german.close();
            // If the fixture no longer had this text, the replacement below would change nothing
            // and the test would pass or fail for the wrong reason.
            QVERIFY(xml.contains(QStringLiteral("<GUID>21585</GUID>")));
            // The text is moved to another GUID instead of being deleted. The document keeps its
            // structure and still loads, but a lookup of 21585 finds nothing.
            xml.replace(QStringLiteral("<GUID>21585</GUID>"), QStringLiteral("<GUID>21586</GUID>"));
            QVERIFY(german.open(QIODevice::WriteOnly | QIODevice::Truncate));
            german.write(xml.toUtf8());
            german.close();
            QVERIFY(!withoutText.load(copy.path()));
            // Replaces the catalogue that init gave the panel. This has to happen before the buff
            // is shown, as the texts are looked up for that call.
            m_panel->attach(withoutText, *m_pictures);
        }
        showBuffs(QStringLiteral("5050"));

        QCOMPARE(top(QStringLiteral("ShipAttackerDamageFactor")), 220);
        QCOMPARE(text(QStringLiteral("ShipHitpointDamageFactorLabel")), QStringLiteral("Unerschütterlich"));
        // The three parts follow each other at 220, 246 and 266: a step of 26 after the damage
        // row, then the shorter step of 20 between the heading and its sentence.
        QCOMPARE(top(QStringLiteral("ShipHitpointDamageFactorLabel")), 246);
        QCOMPARE(top(QStringLiteral("ShipHitpointDamageFactorImage")), 246);
        QVERIFY(shown(QStringLiteral("ShipHitpointDamageFactorImage")));
        QVERIFY(shown(QStringLiteral("ShipHitpointDamageFactor")));
        // A missing text does not hide the row; the label shows the placeholder NoText in its
        // place.
        QCOMPARE(text(QStringLiteral("ShipHitpointDamageFactor")), sentence);
        QCOMPARE(top(QStringLiteral("ShipHitpointDamageFactor")), 266);
        QCOMPARE(control(QStringLiteral("ShipHitpointDamageFactor"))->width(), 220);
        QCOMPARE(m_panel->nextRowTop(), bottom(QStringLiteral("ShipHitpointDamageFactor")) + 6);
    }

    // Eight names make the sentence wrap over several lines in its width of 220. The names are
    // joined like a list of needs, with commas and a final und, and the gap below is 10, as after
    // the row of targets, where other sentences leave 6.
    void themedExhibitionOfEightSets()
    {
        showBuffs(QStringLiteral("5060"));
        QCOMPARE(text(QStringLiteral("EffectedSetAttractivenessLabel")), QStringLiteral("Thematische Austellungen"));
        QCOMPARE(text(QStringLiteral("EffectedSetAttractivenessValue")), QStringLiteral("+20%"));
        for (const char *name :
             {"EffectedSetAttractivenessValue", "EffectedSetAttractivenessLabel", "EffectedSetAttractivenessImage"}) {
            QVERIFY(shown(QString::fromLatin1(name)));
            QCOMPARE(top(QString::fromLatin1(name)), 220);
        }
        QCOMPARE(text(QStringLiteral("EffectedSetTargets")),
                 QStringLiteral("Erhöhte Attraktivität für Items, die zu RÄUBER DER MEERE, ABGRÜNDIGE TIEFEN, "
                                "BRONZEZEIT, ATLANTIS, SARGASSOSEE, RELIKTE VON THULE, VERSUNKENE STADT und "
                                "KORALLENRIFF gehören."));
        QCOMPARE(top(QStringLiteral("EffectedSetTargets")), 246);
        QCOMPARE(control(QStringLiteral("EffectedSetTargets"))->width(), 220);
        QCOMPARE(m_panel->nextRowTop(), bottom(QStringLiteral("EffectedSetTargets")) + 10);
    }

    // The two rows above the description in the second case take 24 each, less than the usual 26,
    // so the delimiter stands at 220 + 24 + 24 = 268.
    void descriptionRow_data()
    {
        QTest::addColumn<QString>("buff");
        QTest::addColumn<int>("delimiterTop");
        QTest::newRow("description alone") << "5061" << 220;
        QTest::newRow("below damage per shot and hit points") << "5005" << 220 + 24 + 24;
    }
    void descriptionRow()
    {
        QFETCH(QString, buff);
        QFETCH(int, delimiterTop);
        showBuffs(buff);
        QVERIFY(shown(QStringLiteral("Delimiter7")));
        QCOMPARE(top(QStringLiteral("Delimiter7")), delimiterTop);
        QVERIFY(shown(QStringLiteral("InfoSetDescription")));
        // The delimiter takes 8, which puts the description at 228 when it is alone and at 276
        // below the two other rows.
        QCOMPARE(top(QStringLiteral("InfoSetDescription")), delimiterTop + 8);
        QCOMPARE(text(QStringLiteral("InfoSetDescription")),
                 QStringLiteral("Die Glocke läutet, wenn die Taucher mit ihren Funden zurückkehren."));
        QCOMPARE(control(QStringLiteral("InfoSetDescription"))->width(), 220);
    }

    // Whatever the earlier buff showed, the later one shows only its own rows.
    void noStaleRows_data()
    {
        QTest::addColumn<QStringList>("before"); // plain, Old World, New World
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("shownAfter");
        // The strongest case: the buff that fills every row of a plain buff is followed by one
        // that fills none, so each of those rows has to be hidden again.
        QTest::newRow("rich buff, then a buff with no effect")
            << QStringList{"5002", "*", "*"} << QStringList{"5099", "*", "*"} << QStringList{};
        QTest::newRow("both kinds of buff, then a set with neither")
            << QStringList{"5002", "5070", "5071"} << QStringList{"*", "*", "*"} << QStringList{};
        QTest::newRow("regional buffs, then a plain buff")
            << QStringList{"*", "5070", "5071"} << QStringList{"5001", "*", "*"}
            << QStringList{"EffectedTargets", "Productivity", "ProductivityImage", "ProductivityLabel"};
        // Both buffs use the same row, but the supplied need has no value. The value control shown
        // by the first buff must disappear while its three neighbours stay.
        QTest::newRow("reduced need, then a supplied one")
            << QStringList{"5022", "*", "*"} << QStringList{"5023", "*", "*"}
            << QStringList{"GoodConsumptionImage", "GoodConsumptionLabel", "GoodConsumptionText"};
    }
    void noStaleRows()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, shownAfter);
        showBuffs(buffOrNone(before[0]), buffOrNone(before[1]), buffOrNone(before[2]));
        // Makes sure that the first call showed more controls than may remain. Otherwise the
        // second call would have nothing to hide and the comparison would prove little.
        QVERIFY(shownRowControls().size() > shownAfter.size());
        showBuffs(buffOrNone(after[0]), buffOrNone(after[1]), buffOrNone(after[2]));
        QCOMPARE(shownRowControls(), shownAfter);
    }

    // A set with a plain and regional buffs: the regional pass continues below
    // the plain one; a row that both have ends where the regional pass put it.
    void plainAndRegionalBuffs()
    {
        // The plain buff and the moderate one both change the productivity, and the colony buff
        // adds only its fertility.
        showBuffs(QStringLiteral("5001"), QStringLiteral("5074"), QStringLiteral("5071"));
        QCOMPARE(top(QStringLiteral("EffectedTargets")), 220);
        // The plain pass places the targets and its own productivity row. The regional pass starts
        // after both, hence the gap of 10 and the step of 26.
        const int regionalStart = bottom(QStringLiteral("EffectedTargets")) + 10 + 26;
        // There is one set of productivity controls for both passes. The second overwrites the
        // plain buff's +25% with +40% and moves the row down, so the place it had before stays
        // empty.
        QCOMPARE(text(QStringLiteral("Productivity")), QStringLiteral("+40%"));
        QCOMPARE(top(QStringLiteral("Productivity")), regionalStart);
        QCOMPARE(top(QStringLiteral("ModerateAddedFertility")), regionalStart + 26);
        QCOMPARE(text(QStringLiteral("ModerateAddedFertility")), oldWorldSentence(fertilityName("Getreide")));
        QCOMPARE(centreColour(control(QStringLiteral("ModerateAddedFertilityImage"))), pictureColour("icon_cereals"));
        QCOMPARE(top(QStringLiteral("ColonyAddedFertility")), regionalStart + 26 + 76);
        // The exact list also shows that the productivity appears once and that the colony buff
        // brings no rows besides its fertility.
        QCOMPARE(shownRowControls(),
                 (QStringList{"ColonyAddedFertility", "ColonyAddedFertilityImage", "EffectedTargets",
                              "ModerateAddedFertility", "ModerateAddedFertilityImage", "Productivity",
                              "ProductivityImage", "ProductivityLabel"}));
    }
};

// Even a panel that is never shown needs an application object, which this macro creates before
// the first test builds a widget.
QTEST_MAIN(TestSetPanel)
#include "test_set_panel.moc"
