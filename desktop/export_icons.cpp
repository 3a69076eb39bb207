// Writes the tester's icon, drawn from its character art, into a hicolor icon theme
// folder: OUT/16x16/apps/NAME.png and OUT/32x32/apps/NAME.png. The art is the one
// source of the icon, so the theme's pictures are made from it at build time.
#include "window/pictures/icon_art.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <exception>

namespace {

bool write(const pictures::CharacterArt& art, const QString& out, const QString& name) {
    const QImage image = art.toImage();
    const QString size = QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
    const QString folder = out + QLatin1Char('/') + size + QStringLiteral("/apps");
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
        std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: export_icons OUT_FOLDER ICON_NAME\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    try {
        const bool ok = write(pictures::smallIconArt(), out, name) &&
                        write(pictures::largeIconArt(), out, name);
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "export_icons: %s\n", error.what());
        return 1;
    }
}
