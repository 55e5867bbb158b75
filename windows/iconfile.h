#pragma once

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// An icon backed by a Windows .ico file that decodes one image only when a size is asked for.
// QIcon's own engine reads and decodes every image of an .ico as soon as the file is added,
// which made the main window several times slower to show than the widgets themselves. This
// engine reads only the file's directory up front and then picks, scales and tints exactly as
// QIcon's pixmap engine does, so the icons look the same. A file compiled into the program
// without compression is read in place, and its plain 32-bit bitmaps are decoded without an
// image reader, whose setting up cost more than the small images it decodes.
// Qt 6 dropped the const of QIconEngine::availableSizes; the override follows the base.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#define ICONFILE_SIZES_CONST
#else
#define ICONFILE_SIZES_CONST const
#endif

class IconFile : public QIconEngine
{
public:
    // Returns an icon for the .ico file at path, or a null icon when the file cannot be read as
    // an .ico directory (missing, empty, another format); nothing is decoded yet.
    static QIcon icon(const QString &path);

    explicit IconFile(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode = QIcon::Normal,
                                QIcon::State state = QIcon::Off) ICONFILE_SIZES_CONST override;
    QString key() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

private:
    // One image of the file: its place in the file, the size its directory entry declares and,
    // once asked for, the decoded pixmap.
    struct Entry
    {
        int index = 0;
        QSize size;
        int bitCount = 0;
        // Where the image's bytes lie in the file, as the directory says.
        quint32 offset = 0;
        quint32 byteCount = 0;
        QPixmap pixmap;
        bool failed = false;
    };

    IconFile(const IconFile &other) = default;

    bool readDirectory();
    int bestEntry(const QSize &size) const;
    QPixmap decoded(int entry);
    QImage decodedBitmap(const Entry &entry) const;

    QString path;
    // The whole file; for a resource compiled in without compression, the resource's own memory.
    QByteArray bytes;
    QVector<Entry> entries;
};
