#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <chrono>

/// Takes a picture of each sheet of controls: every sheet is shown in a window of its
/// own size, with a whole client of its own behind Client, on an offline platform.
/// Before the picture, every image must have loaded or failed and the scene must
/// have stopped drawing frames. A sheet that warns, fails to load or never comes to
/// rest is a failure, named on standard error. It owns the pictures it writes and the
/// data folders of the sheets' clients; it reads the sheets and never changes them.
class Gallery {
public:
    static constexpr auto imagesWait = std::chrono::seconds(10);
    static constexpr auto restWait = std::chrono::seconds(10);
    /// A scene that draws no frame for this long is at rest.
    static constexpr auto quietTime = std::chrono::milliseconds(500);

    Gallery(QDir sheets, QDir out);

    /// Shoots every sheet, or only those named (without .qml); writes index.txt.
    /// Returns the number of sheets that failed, or -1 when nothing matched.
    int run(const QStringList& only);

private:
    /// Shoots one sheet; returns what went wrong, empty when nothing did.
    QStringList shoot(const QFileInfo& sheet);

    QDir sheets_;
    QDir out_;
};
