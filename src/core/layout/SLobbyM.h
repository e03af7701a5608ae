#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QObject>

/// How the lobby's design space of 2732 x 2048 units sits on the device screen, and
/// how much to enlarge what was drawn for the older 538-unit-high game layout.
class SLobbyM : public QObject {
    Q_OBJECT
    Q_PROPERTY(double stageWidth READ stageWidth NOTIFY stageChanged)
    Q_PROPERTY(double stageHeight READ stageHeight WRITE setStageHeight NOTIFY stageChanged)
    Q_PROPERTY(double scale READ scale NOTIFY stageChanged)
    Q_PROPERTY(double x READ x NOTIFY stageChanged)
    Q_PROPERTY(double y READ y NOTIFY stageChanged)
    Q_PROPERTY(double s READ s NOTIFY stageChanged)
    TESSELO_SERVICE(SLobbyM)
public:
    static constexpr double WIDTH = 2732;
    static constexpr double HEIGHT = 2048;
    static constexpr double HEIGHT_16x9 = 1536;
    static constexpr const char* FONT_WEIGHT = "bold";

    explicit SLobbyM(Hub& hub);

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageHeight(double height);

    /// The design width fills the screen width.
    double scale() const { return stageWidth_ / WIDTH; }
    double x() const { return 0; }
    /// The design space centred vertically; negative on screens wider than 4:3.
    double y() const { return stageHeight_ / 2 - HEIGHT / 2 * scale(); }
    /// The screen height in design units over the old game layout's height.
    double s() const { return stageHeight_ / scale() / OLD_GAME_HEIGHT; }

signals:
    void stageChanged();

private:
    static constexpr double OLD_GAME_HEIGHT = 538;

    double stageWidth_;
    double stageHeight_;
};
