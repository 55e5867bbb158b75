#include "windows/iconfile.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <algorithm>

namespace {

// The .ico layout: a 6-byte header (reserved 0, type 1 for icons, image count), then one
// 16-byte directory entry per image. A width or height byte of 0 stands for 256.
constexpr int headerBytes = 6;
constexpr int entryBytes = 16;

int side(uchar byte)
{
    return byte == 0 ? 256 : int(byte);
}

int area(const QSize &size)
{
    return size.width() * size.height();
}

// The file's bytes: a resource compiled in without compression is read in place, without a copy
// or a file handle; anything else is read whole. Empty when it cannot be read.
QByteArray fileBytes(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.data() != nullptr
        && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       static_cast<int>(resource.size()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

QIcon IconFile::icon(const QString &path)
{
    auto *engine = new IconFile(path);
    if (engine->entries.isEmpty()) {
        delete engine;
        return QIcon();
    }
    return QIcon(engine);
}

IconFile::IconFile(const QString &path)
    : path(path)
{
    if (!readDirectory())
        entries.clear();
}

bool IconFile::readDirectory()
{
    bytes = fileBytes(path);
    if (bytes.size() < headerBytes)
        return false;
    const auto *head = reinterpret_cast<const uchar *>(bytes.constData());
    const int count = qFromLittleEndian<quint16>(head + 4);
    if (qFromLittleEndian<quint16>(head) != 0 || qFromLittleEndian<quint16>(head + 2) != 1
        || count == 0)
        return false;
    if (bytes.size() < headerBytes + count * entryBytes)
        return false;

    for (int i = 0; i < count; ++i) {
        const uchar *raw = head + headerBytes + i * entryBytes;
        Entry entry;
        entry.index = i;
        entry.size = QSize(side(raw[0]), side(raw[1]));
        entry.bitCount = qFromLittleEndian<quint16>(raw + 6);
        entry.byteCount = qFromLittleEndian<quint32>(raw + 8);
        entry.offset = qFromLittleEndian<quint32>(raw + 12);
        // Like QIcon, keep one image per size, the one with the most colours.
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&entry](const Entry &e) { return e.size == entry.size; });
        if (same == entries.end())
            entries.append(entry);
        else if (entry.bitCount > same->bitCount)
            *same = entry;
    }
    return true;
}

// The smallest image that covers the requested area, else the largest one: the rule QIcon's
// pixmap engine applies, so a 20x20 request scales the 24x24 image down rather than the 16x16
// one up.
int IconFile::bestEntry(const QSize &size) const
{
    const int wanted = area(size);
    int best = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).failed)
            continue;
        if (best < 0) {
            best = i;
            continue;
        }
        const int candidate = area(entries.at(i).size);
        const int current = area(entries.at(best).size);
        const bool bothCover = qMin(candidate, current) >= wanted;
        if (bothCover ? candidate < current : candidate > current)
            best = i;
    }
    return best;
}

QPixmap IconFile::decoded(int entry)
{
    Entry &e = entries[entry];
    if (!e.pixmap.isNull() || e.failed)
        return e.pixmap;
    QImage image = decodedBitmap(e);
    if (image.isNull()) {
        // Naming the format skips probing every image plugin; jumping decodes only this image.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, QByteArrayLiteral("ico"));
        if (reader.jumpToImage(e.index))
            image = reader.read();
    }
    if (image.isNull()) {
        e.failed = true;
        return QPixmap();
    }
    e.pixmap = QPixmap::fromImage(image);
    e.size = e.pixmap.size();
    return e.pixmap;
}

// The common image of an .ico, an uncompressed 32-bit bitmap whose alpha is its own, decoded
// straight from the bytes as Qt's ico reader decodes it (bottom-up rows of blue, green, red,
// alpha; the AND mask after them left unread), without the reader's setting up. A null image
// for any other kind of image, which the reader then decodes.
QImage IconFile::decodedBitmap(const Entry &entry) const
{
    // BITMAPINFOHEADER: size, width, height (of colour and mask together), planes, bits per
    // pixel, compression.
    constexpr int infoBytes = 40;
    if (entry.offset > quint32(bytes.size()) || bytes.size() - entry.offset < quint32(infoBytes))
        return QImage();
    const auto *info = reinterpret_cast<const uchar *>(bytes.constData()) + entry.offset;
    const quint32 headerSize = qFromLittleEndian<quint32>(info);
    const qint32 width = qFromLittleEndian<qint32>(info + 4);
    const qint32 height = qFromLittleEndian<qint32>(info + 8) / 2;
    if (headerSize != quint32(infoBytes) || qFromLittleEndian<quint16>(info + 14) != 32
        || qFromLittleEndian<quint32>(info + 16) != 0 || width <= 0 || height <= 0
        || width > 256 || height > 256)
        return QImage();
    const qint64 rowBytes = qint64(width) * 4;
    if (bytes.size() - entry.offset - infoBytes < rowBytes * height)
        return QImage();

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const uchar *row = info + infoBytes;
    for (int y = height - 1; y >= 0; --y, row += rowBytes) {
        auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (const uchar *b = row; b < row + rowBytes; b += 4)
            *pixel++ = qRgba(b[2], b[1], b[0], b[3]);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap IconFile::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(state)
    int entry = bestEntry(size);
    QPixmap base;
    // A broken image drops out and the next best one stands in, as in QIcon.
    while (entry >= 0 && (base = decoded(entry)).isNull())
        entry = bestEntry(size);
    if (base.isNull())
        return base;

    QSize shown = base.size();
    if (shown.width() > size.width() || shown.height() > size.height())
        shown.scale(size, Qt::KeepAspectRatio);
    // The palette is part of the key because the disabled and selected looks are drawn from it.
    const QString cacheKey = QStringLiteral("IconFile_%1_%2_%3_%4x%5")
                                 .arg(base.cacheKey(), 0, 16)
                                 .arg(QGuiApplication::palette().cacheKey(), 0, 16)
                                 .arg(int(mode))
                                 .arg(shown.width())
                                 .arg(shown.height());
    QPixmap result;
    if (QPixmapCache::find(cacheKey, &result))
        return result;

    result = base;
    if (result.size() != shown)
        result = result.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The file holds only normal images; the style derives the others, as it does for QIcon.
    const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (mode != QIcon::Normal && app != nullptr) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
        if (!generated.isNull())
            result = generated;
    }
    QPixmapCache::insert(cacheKey, result);
    return result;
}

void IconFile::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always draws high-DPI pixmaps and deprecates the attribute that asked for them.
    const qreal ratio = painter->device()->devicePixelRatioF();
#else
    const qreal ratio = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)
                            ? painter->device()->devicePixelRatioF()
                            : 1.0;
#endif
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize IconFile::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode)
    Q_UNUSED(state)
    const int entry = bestEntry(size);
    if (entry < 0)
        return QSize();
    QSize actual = entries.at(entry).size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

// Only the normal, off images exist; QIcon likewise lists no sizes for the derived looks.
QList<QSize> IconFile::availableSizes(QIcon::Mode mode, QIcon::State state) ICONFILE_SIZES_CONST
{
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes;
    for (const Entry &entry : entries) {
        if (!entry.failed)
            sizes.append(entry.size);
    }
    return sizes;
}

QString IconFile::key() const
{
    return QStringLiteral("IconFile");
}

QIconEngine *IconFile::clone() const
{
    return new IconFile(*this);
}

void IconFile::virtual_hook(int id, void *data)
{
    // QIcon::isNull asks through this hook; the base engine would always answer "not null".
    if (id == QIconEngine::IsNullHook) {
        *reinterpret_cast<bool *>(data) = std::all_of(
            entries.cbegin(), entries.cend(), [](const Entry &entry) { return entry.failed; });
        return;
    }
    QIconEngine::virtual_hook(id, data);
}
