#include "app/mainwindow.h"
#include "tests/app/settingssandbox.h"
#include "tests/app/windowdriver.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <QPushButton>

#include <cmath>
#include <memory>

// The fields as a dark desktop theme paints them: every line a user must read keeps a contrast
// of at least 4.5 : 1 between its text and its background, measured on the painted pixels.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textStaysReadable_data();
    void textStaysReadable();
    void resultStaysReadable();

private:
    SettingsSandbox settings;
};

namespace {

// A palette like the dark themes of the common desktops: light text on dark grey, and disabled
// text a middle grey.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor faint(127, 127, 127);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::PlaceholderText, faint);
    palette.setColor(QPalette::Disabled, QPalette::Text, faint);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, faint);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, faint);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

// Relative luminance as the web's accessibility guidelines define it, from sRGB.
double luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb))
        + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast between the commonest colour inside the frame (the background) and the pixel
// that differs most from it (the core of a glyph). Smoothed glyph edges only lie between the
// two, so a text colour too close to its background cannot pass.
double textContrast(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = image.rect().adjusted(4, 4, -4, -4);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

} // namespace

void TestDarkPalette::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
}

void TestDarkPalette::textStaysReadable_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("field");

    QTest::newRow("tag") << QStringLiteral("y{2}+y") << QString()
                         << QStringLiteral("diffVariable");
    QTest::newRow("message line") << QStringLiteral("y{2}+Y") << QString()
                                  << QStringLiteral("parseMessage");
    QTest::newRow("refused left side") << QStringLiteral("y{2}+Y") << QString()
                                       << QStringLiteral("leftSide");
    QTest::newRow("passed left side") << QStringLiteral("y{2}+y") << QString()
                                      << QStringLiteral("leftSide");
    QTest::newRow("refused right side") << QStringLiteral("y{2}+y") << QStringLiteral("3y")
                                        << QStringLiteral("rightSide");
    QTest::newRow("conditions line") << QStringLiteral("y{2}+y") << QString()
                                     << QStringLiteral("conditionsState");
}

void TestDarkPalette::textStaysReadable()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, field);

    settings.clear();
    const std::unique_ptr<MainWindow> window = openMainWindow();
    typeInto(child<QLineEdit>(window.get(), "leftSide"), left);
    if (!right.isEmpty())
        typeInto(child<QLineEdit>(window.get(), "rightSide"), right);
    auto *line = window->findChild<QWidget *>(field);
    QVERIFY(line);
    const QString text = line->property("text").toString();
    QVERIFY2(!text.isEmpty(), qPrintable(field));
    // Nothing selected: a selection would paint its own colours.
    if (auto *edit = qobject_cast<QLineEdit *>(line))
        edit->deselect();
    line->clearFocus();

    const double ratio = textContrast(line);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 : 1 for \"%2\"")
                                          .arg(ratio, 0, 'f', 2)
                                          .arg(text)));
}

// The result pane writes the report's HTML, which must take its colours from the palette too.
void TestDarkPalette::resultStaysReadable()
{
    settings.clear();
    const std::unique_ptr<MainWindow> window = openMainWindow();
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    child<QPushButton>(window.get(), "submitEquation")->click();
    auto *result = child<QTextEdit>(window.get(), "result");
    QVERIFY(!result->toPlainText().isEmpty());
    result->clearFocus();
    const double ratio = textContrast(result->viewport());
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
