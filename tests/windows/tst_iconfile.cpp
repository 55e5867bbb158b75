#include "windows/iconfile.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QTest>

// The icon engine must be indistinguishable from QIcon's own handling of the same .ico file,
// only cheaper, so most checks hold it against a QIcon built the usual way.
class TestIconFile : public QObject
{
    Q_OBJECT

private slots:
    void listsTheNineSizesInFileOrder_data();
    void listsTheNineSizesInFileOrder();
    void exactSizesAreTheDecodedImages_data();
    void exactSizesAreTheDecodedImages();
    void pixmapsMatchQIcon_data();
    void pixmapsMatchQIcon();
    void paintMatchesQIcon();
    void unreadableFilesGiveNullIcons_data();
    void unreadableFilesGiveNullIcons();
};

namespace {

QString icoPath(const QString &name)
{
    return QStringLiteral(":/icons/icons/%1.ico").arg(name);
}

// The usual way: QIcon's pixmap engine, which decodes every image when the file is added.
QIcon qtIcon(const QString &path)
{
    QIcon icon;
    icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestIconFile::listsTheNineSizesInFileOrder_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"app", "submit", "steps"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestIconFile::listsTheNineSizesInFileOrder()
{
    QFETCH(QString, name);

    const QIcon icon = IconFile::icon(icoPath(name));
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes.size(), 9);
    QCOMPARE(sizes, qtIcon(icoPath(name)).availableSizes());
    // The derived looks have no images of their own, in QIcon's engine as well.
    QCOMPARE(icon.availableSizes(QIcon::Disabled),
             qtIcon(icoPath(name)).availableSizes(QIcon::Disabled));
}

void TestIconFile::exactSizesAreTheDecodedImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    // Every stored size of icons that differ in their pictures: the engine decodes the bitmaps
    // itself, and each size is a bitmap of its own.
    for (const char *name : {"clear", "app", "ok"}) {
        for (int side : {16, 24, 32, 48, 64, 72, 96, 128, 256}) {
            QTest::addRow("%s %d", name, side) << QString::fromLatin1(name) << side;
        }
    }
}

void TestIconFile::exactSizesAreTheDecodedImages()
{
    QFETCH(QString, name);
    QFETCH(int, side);

    const QString path = icoPath(name);
    QImageReader reader(path);
    QImage expected;
    for (int i = 0; i < reader.imageCount() && expected.width() != side; ++i) {
        QVERIFY(reader.jumpToImage(i));
        expected = reader.read();
    }
    QCOMPARE(expected.size(), QSize(side, side));

    const QPixmap pixmap = IconFile::icon(path).pixmap(QSize(side, side));
    // Through the same conversion to a pixmap, so that the alpha is compared unrounded.
    QCOMPARE(pixmap.toImage(), QPixmap::fromImage(expected).toImage());
}

void TestIconFile::pixmapsMatchQIcon_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");   // QIcon::Mode

    QTest::newRow("16, a stored size")             << QSize(16, 16) << int(QIcon::Normal);
    QTest::newRow("20, scaled down from 24")       << QSize(20, 20) << int(QIcon::Normal);
    QTest::newRow("40x20, wide, from 48")          << QSize(40, 20) << int(QIcon::Normal);
    QTest::newRow("512, never scaled up past 256") << QSize(512, 512) << int(QIcon::Normal);
    QTest::newRow("disabled 16, greyed by style")  << QSize(16, 16) << int(QIcon::Disabled);
    QTest::newRow("disabled 30, scaled and grey")  << QSize(30, 30) << int(QIcon::Disabled);
    QTest::newRow("selected 32, tinted by style")  << QSize(32, 32) << int(QIcon::Selected);
    QTest::newRow("active 32")                     << QSize(32, 32) << int(QIcon::Active);
}

void TestIconFile::pixmapsMatchQIcon()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);

    const QString path = icoPath(QStringLiteral("submit"));
    const auto iconMode = QIcon::Mode(mode);
    const QIcon icon = IconFile::icon(path);
    const QPixmap expected = qtIcon(path).pixmap(size, iconMode);
    // Twice: the second answer comes from the cache and must not differ.
    for (int round = 0; round < 2; ++round) {
        const QPixmap pixmap = icon.pixmap(size, iconMode);
        QCOMPARE(pixmap.size(), expected.size());
        QCOMPARE(argb(pixmap), argb(expected));
    }
    QCOMPARE(icon.actualSize(size, iconMode), qtIcon(path).actualSize(size, iconMode));
}

void TestIconFile::paintMatchesQIcon()
{
    const QString path = icoPath(QStringLiteral("diff"));
    QImage blank(28, 28, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    QImage painted = blank.copy();
    QImage expected = blank.copy();
    {
        QPainter painter(&painted);
        IconFile::icon(path).paint(&painter, QRect(2, 2, 24, 24), Qt::AlignCenter,
                                   QIcon::Disabled);
    }
    {
        QPainter painter(&expected);
        qtIcon(path).paint(&painter, QRect(2, 2, 24, 24), Qt::AlignCenter, QIcon::Disabled);
    }
    QVERIFY(painted != blank);
    QCOMPARE(painted, expected);
}

void TestIconFile::unreadableFilesGiveNullIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing resource") << QStringLiteral(":/icons/icons/missing.ico");
    QTest::newRow("missing file")     << QStringLiteral("/nonexistent/tarnwick/app.ico");
    QTest::newRow("a PNG, not .ico")  << QStringLiteral(":/images/qt-logo.png");
    QTest::newRow("a page, not .ico") << QStringLiteral(":/html/qt.html");
}

void TestIconFile::unreadableFilesGiveNullIcons()
{
    QFETCH(QString, path);

    const QIcon icon = IconFile::icon(path);
    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(QSize(16, 16)).isNull());
    // Built directly, the engine must still report itself null rather than draw nothing.
    const QIcon direct(new IconFile(path));
    QVERIFY(direct.isNull());
    QVERIFY(direct.availableSizes().isEmpty());
    QVERIFY(direct.pixmap(QSize(32, 32)).isNull());
    QVERIFY(!direct.actualSize(QSize(32, 32)).isValid());
}

QTEST_MAIN(TestIconFile)
#include "tst_iconfile.moc"
