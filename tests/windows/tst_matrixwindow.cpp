/*
 * Builds matrix dialogs from a letter and a pointer to rows of numbers, then checks what they
 * show. The helpers reach the widgets through the layout named "grid", where solution c takes two
 * columns: its name label at 2c and its value field at 2c + 1. Row r of the data is row r of that
 * layout. Further tests pass input of the wrong shape and fonts large enough to squeeze the
 * values.
 */
#include "windows/matrixwindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using Cells = QVector<QVector<long double>>;
// QTest keeps table values by their meta type, so addColumn<Cells> and QFETCH need this
// declaration.
Q_DECLARE_METATYPE(Cells)

class TestMatrixWindow : public QObject
{
    Q_OBJECT

private slots:
    void twoByTwo();
    void fourByFour();
    void valueFieldsCannotBeEdited();
    void okClosesWithoutBeingDefault();
    void malformedInputDoesNotCrash_data();
    void malformedInputDoesNotCrash();
    void raggedRowsLeaveMissingCellsBlank();
    void wholeValuesShow_data();
    void wholeValuesShow();
};

namespace {

QGridLayout *cellGrid(QDialog &window)
{
    return window.findChild<QGridLayout *>(QStringLiteral("grid"));
}

// Row and column are layout positions, not matrix indices. An empty position gives null, and so
// does an item that holds no widget.
QWidget *gridWidget(QDialog &window, int row, int column)
{
    QLayoutItem *item = cellGrid(window)->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

QString nameAt(QDialog &window, int row, int column)
{
    QLabel *label = qobject_cast<QLabel *>(gridWidget(window, row, column));
    return label ? label->text() : QStringLiteral("<no label>");
}

QLineEdit *fieldAt(QDialog &window, int row, int column)
{
    return qobject_cast<QLineEdit *>(gridWidget(window, row, column));
}

// The search goes by type alone, so it relies on OK being the only push button in the dialog.
QPushButton *okButton(QDialog &window)
{
    return window.findChild<QPushButton *>();
}

// The program's font scaled for as long as the object lives.
class ApplicationFont
{
public:
    // Keeps the current font before changing it. The scale applies to a size in points, 2.0
    // turning 10 into 20; a font sized in pixels would report -1 here.
    explicit ApplicationFont(qreal scale) : normal(QApplication::font())
    {
        QFont font = normal;
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    // Runs also when a failed check returns early from a test, so the scaled font does not carry
    // over into the next one.
    ~ApplicationFont() { QApplication::setFont(normal); }

private:
    QFont normal;
};

} // namespace

void TestMatrixWindow::twoByTwo()
{
    const Cells cells{{1.5L, -2.0L}, {0.0000004L, 3.25L}};
    MatrixWindow window(QLatin1Char('y'), &cells, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Fundamental matrix (2x2)"));
    QCOMPARE(window.size(), QSize(300, 120));
    QCOMPARE(window.minimumSize(), QSize(300, 120));
    QCOMPARE(cellGrid(window)->rowCount(), 2);
    QCOMPARE(cellGrid(window)->columnCount(), 4);

    // The subscript counts solutions from 1 and the primes give the derivative, so row 1, column 2
    // names the first derivative of the second solution.
    QCOMPARE(nameAt(window, 0, 0), QStringLiteral("y<sub>1</sub>:"));
    QCOMPARE(nameAt(window, 0, 2), QStringLiteral("y<sub>2</sub>:"));
    QCOMPARE(nameAt(window, 1, 0), QStringLiteral("y<sub>1</sub>':"));
    QCOMPARE(nameAt(window, 1, 2), QStringLiteral("y<sub>2</sub>':"));
    QCOMPARE(qobject_cast<QLabel *>(gridWidget(window, 1, 2))->textFormat(), Qt::RichText);

    // Row r holds the r-th derivatives; column j the solution j.
    QCOMPARE(fieldAt(window, 0, 1)->text(), QStringLiteral("1.5"));
    QCOMPARE(fieldAt(window, 0, 3)->text(), QStringLiteral("-2"));
    // Below six decimals a cell keeps its significant digits rather than show a false 0.
    QCOMPARE(fieldAt(window, 1, 1)->text(), QStringLiteral("4e-7"));
    QCOMPARE(fieldAt(window, 1, 3)->text(), QStringLiteral("3.25"));

    bool hasReminder = false;
    for (QLabel *label : window.findChildren<QLabel *>())
        hasReminder |= label->text() == QStringLiteral("determinant of this matrix = wronskian");
    QVERIFY(hasReminder);
}

void TestMatrixWindow::fourByFour()
{
    // Each value spells its row and column. Layout position (2, 1) is row 2, solution 0, hence 20;
    // with the indices swapped it would show 2.
    Cells cells(4, QVector<long double>(4));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            cells[r][c] = 10 * r + c;
    }
    MatrixWindow window(QLatin1Char('u'), &cells, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Fundamental matrix (4x4)"));
    // The sizes expected at orders 2, 4 and 6 follow 200 + 50n by 70 + 25n: here 200 + 200 by 70 +
    // 100.
    QCOMPARE(window.size(), QSize(400, 170));
    QGridLayout *grid = cellGrid(window);
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 8);
    for (int r = 0; r < 4; ++r)
        QCOMPARE(grid->rowMinimumHeight(r), 25);
    QCOMPARE(nameAt(window, 3, 6), QStringLiteral("u<sub>4</sub>''':"));
    QCOMPARE(nameAt(window, 2, 4), QStringLiteral("u<sub>3</sub>'':"));
    QCOMPARE(fieldAt(window, 3, 7)->text(), QStringLiteral("33"));
    QCOMPARE(fieldAt(window, 2, 1)->text(), QStringLiteral("20"));
}

void TestMatrixWindow::valueFieldsCannotBeEdited()
{
    const Cells cells{{1.5L, -2.0L}, {0.0L, 3.0L}};
    MatrixWindow window(QLatin1Char('y'), &cells, nullptr);
    window.show();
    QLineEdit *field = fieldAt(window, 0, 1);
    QVERIFY(field->isReadOnly());
    // A disabled field would refuse typing too, but the user could not select its text to copy it.
    QVERIFY(field->isEnabled());

    QTest::keyClicks(field, QStringLiteral("99"));
    QCOMPARE(field->text(), QStringLiteral("1.5"));
    field->selectAll();
    QCOMPARE(field->selectedText(), QStringLiteral("1.5"));
}

void TestMatrixWindow::okClosesWithoutBeingDefault()
{
    const Cells cells{{1.0L, 2.0L}, {3.0L, 4.0L}};
    MatrixWindow window(QLatin1Char('y'), &cells, nullptr);
    QPushButton *ok = okButton(window);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(!ok->isDefault());
    QVERIFY(!ok->icon().availableSizes().isEmpty());

    // Without this the last check would pass for a window that was never open.
    window.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void TestMatrixWindow::malformedInputDoesNotCrash_data()
{
    QTest::addColumn<bool>("nullCells");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fields");

    // At order 0 the rule of the larger windows would give 200 x 70; the expected size stays at
    // that of order 2 instead.
    QTest::newRow("null pointer") << true << Cells() << QStringLiteral("Fundamental matrix (0x0)")
                                  << QSize(300, 120) << 0;
    QTest::newRow("no rows") << false << Cells() << QStringLiteral("Fundamental matrix (0x0)")
                             << QSize(300, 120) << 0;
    // 50 x 6 no longer fits in 8 bits; the window must still grow with the order.
    QTest::newRow("order 6") << false << Cells(6, QVector<long double>(6, 1.0L))
                             << QStringLiteral("Fundamental matrix (6x6)") << QSize(500, 220)
                             << 36;
}

void TestMatrixWindow::malformedInputDoesNotCrash()
{
    QFETCH(bool, nullCells);
    QFETCH(Cells, cells);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(int, fields);

    MatrixWindow window(QLatin1Char('y'), nullCells ? nullptr : &cells, nullptr);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.findChildren<QLineEdit *>().size(), fields);
}

// The number of rows sets the order. Two rows give 2 x 2, so the 9 in the first row is dropped,
// and the absent second value of the second row leaves an empty field rather than no field.
void TestMatrixWindow::raggedRowsLeaveMissingCellsBlank()
{
    const Cells cells{{1.0L, 2.0L, 9.0L}, {3.0L}};
    MatrixWindow window(QLatin1Char('y'), &cells, nullptr);

    QCOMPARE(window.windowTitle(), QStringLiteral("Fundamental matrix (2x2)"));
    QCOMPARE(cellGrid(window)->columnCount(), 4);
    QCOMPARE(window.findChildren<QLineEdit *>().size(), 4);
    QCOMPARE(fieldAt(window, 0, 3)->text(), QStringLiteral("2"));
    QCOMPARE(fieldAt(window, 1, 1)->text(), QStringLiteral("3"));
    QVERIFY(fieldAt(window, 1, 3)->text().isEmpty());
}

void TestMatrixWindow::wholeValuesShow_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("order 5") << 5 << 1.0;
    QTest::newRow("order 5, twice the font") << 5 << 2.0;
    QTest::newRow("order 9, twice the font") << 9 << 2.0;
    QTest::newRow("order 1") << 1 << 1.0;
}

// The fundamental set of y^(n) + y = 0 at 0: derivatives of cosines and sines of multiples of
// angles, with signs and leading digits that a squeezed field used to cut off (-0.909017 showed
// as 09017).
void TestMatrixWindow::wholeValuesShow()
{
    QFETCH(int, order);
    QFETCH(qreal, scale);
    Cells cells(order, QVector<long double>(order));
    // The sine varies the signs and the division by c + 1 the magnitudes; the first cell is -1000
    // sin(2.2), about -808.496.
    for (int r = 0; r < order; ++r) {
        for (int c = 0; c < order; ++c)
            cells[r][c] = -1000.0L * std::sin(1.1L * (r + 1) * (c + 2)) / (c + 1);
    }
    // A larger font stands for a larger scale of the screen: what grows is the text.
    ApplicationFont larger(scale);
    // Declared after the font, so the window is built with the scaled text and destroyed before
    // the normal font returns.
    MatrixWindow window(QLatin1Char('y'), &cells, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int r = 0; r < order; ++r) {
        for (int c = 0; c < order; ++c) {
            QLineEdit *field = fieldAt(window, r, 2 * c + 1);
            const QString text = field->text();
            // An empty or very short text would pass the width check without proving anything. A
            // value such as -0.909017 has nine characters.
            QVERIFY(text.size() >= 7);
            // The text fits the space inside the frame and the text margins.
            const int room = field->contentsRect().width() - field->textMargins().left()
                             - field->textMargins().right() - 4;
            QVERIFY2(field->fontMetrics().horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("%1 in %2 pixels").arg(text).arg(room)));
            QCOMPARE(field->toolTip(), text);
            // With the cursor at the end, a line edit scrolls a long text to its tail; position 0
            // keeps the sign and leading digits in view.
            QCOMPARE(field->cursorPosition(), 0);
        }
    }
}

QTEST_MAIN(TestMatrixWindow)
#include "tst_matrixwindow.moc"
