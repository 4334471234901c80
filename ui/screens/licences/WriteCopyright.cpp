// Build tool: writes the Debian package's machine-readable copyright file from the list of
// bundled components, and refuses (exit 1, nothing written) when a bundled file has no entry.
//   egd_write_copyright <list.json> <out> --texts <folder>... --bundled <path>...
// The bundled paths are those the programs carry the files by ("fonts/Lato-Regular.ttf").
#include "BundledComponents.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: egd_write_copyright <list.json> <out> --texts <folder>... "
                             "--bundled <path>...\n");
        return 2;
    }
    const QString listPath = arguments.takeFirst();
    const QString outPath = arguments.takeFirst();
    QStringList texts;
    QStringList bundled;
    QStringList* into = nullptr;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--texts"))
            into = &texts;
        else if (argument == QLatin1String("--bundled"))
            into = &bundled;
        else if (into)
            into->append(argument);
    }

    QString error;
    const std::optional<egd::BundledComponents> list = egd::BundledComponents::read(listPath, texts, &error);
    if (!list) {
        std::fprintf(stderr, "egd_write_copyright: %s\n", qPrintable(error));
        return 1;
    }
    const QStringList missing = list->unlisted(bundled);
    for (const QString& path : missing)
        std::fprintf(stderr, "egd_write_copyright: bundled file %s has no entry in %s\n", qPrintable(path),
                     qPrintable(listPath));
    if (!missing.isEmpty())
        return 1;

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(list->debianCopyright().toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "egd_write_copyright: cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    return 0;
}
