#pragma once

#include "core/Hub.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The start-up progress display: a bar that follows the application's start-up steps
/// and reports when the start-up is complete, which is when the root screen goes on
/// the stage. It owns its bar's progress; the steps and when they come are the
/// window's.
class CustomPreloader : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString text READ text NOTIFY progressChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(double scale READ scale NOTIFY showingChanged)
    Q_PROPERTY(bool preloaderDone READ preloaderDone NOTIFY preloaderDoneChanged)
public:
    /// The width the display's picture is drawn for, in pixels.
    static constexpr double pictureWidth = 1280;
    static constexpr auto barTime = 1s;

    explicit CustomPreloader(Hub& hub, QObject* parent = nullptr);

    /// From 0 to 1, as far as the bar has come.
    double progress() const { return progress_; }
    /// The bar's progress in whole percent, with "%".
    QString text() const;
    bool showing() const { return showing_; }
    /// How much the picture is enlarged to the device screen's width, fixed when it
    /// first shows.
    double scale() const { return scale_; }
    bool preloaderDone() const { return done_; }

    // What the window reports, in this order.
    /// Something was downloaded: the display shows.
    void downloadProgress();
    /// done of expected start-up steps are over; the display shows from the first one.
    void initProgress(int done, int expected);
    /// The start-up is over: the display is done, without waiting for its bar.
    void initComplete();

signals:
    void progressChanged();
    void showingChanged();
    void preloaderDoneChanged();
    /// The root screen may go on the stage.
    void completed();

private:
    void show();
    void setProgress(double progress);

    Hub& hub_;
    double progress_ = 0;
    bool showing_ = false;
    double scale_ = 1;
    bool done_ = false;
};
