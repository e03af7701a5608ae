#include "skins/Look.h"

#include "skins/art/ArtProvider.h"

#include <QDir>
#include <QFontDatabase>

void installLook(QQmlEngine& engine)
{
    // The faces are embedded, so every machine shows the same type, Cyrillic and
    // Turkish letters included. Adding a face twice is harmless.
    static const bool fontsLoaded = [] {
        for (const QString& file : QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
        return true;
    }();
    (void)fontsLoaded;
    Arts::install(engine);
}
