#pragma once

#include "core/popups/PopUp.h"

#include <functional>

/// A toast: a small panel with a picture, a short label, an optional sound and an
/// action on tap, which never blocks the screen below. It stays blank until its
/// picture is ready (or has failed: it then shows without one); from then on it shows,
/// plays its sound and counts down to closing itself. Its queue decides when it is on
/// screen; where it lies is the layer's.
class GroupPopUpSmall : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QString imageUri READ imageUri NOTIFY contentChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY contentChanged)
    Q_PROPERTY(QString label READ label NOTIFY contentChanged)
    Q_PROPERTY(QString group READ group NOTIFY contentChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool pictureFailed READ pictureFailed NOTIFY readyChanged)
public:
    using Callback = std::function<void()>;

    static constexpr double defaultTimeToClose = 10;

    explicit GroupPopUpSmall(QObject* parent = nullptr);
    ~GroupPopUpSmall() override;

    QString view() const override { return QStringLiteral("shell/GroupPopUpSmall.qml"); }

    QString imageUri() const { return imageUri_; }
    void setImageUri(const QString& v) { imageUri_ = v, emit contentChanged(); }
    /// What the view loads: imageUri when it is a web address, else nothing.
    QString picture() const { return webPicture(imageUri_); }
    QString label() const { return label_; }
    void setLabel(const QString& v) { label_ = v, emit contentChanged(); }
    /// Art of an extra icon that a caller puts beside the picture; empty for none.
    QString group() const { return group_; }
    void setGroup(const QString& v) { group_ = v, emit contentChanged(); }
    /// A sound clip by name, played once as the toast shows; empty for none.
    QString sound() const { return sound_; }
    void setSound(const QString& clip) { sound_ = clip; }
    void setOnClick(Callback f) { onClick_ = std::move(f); }
    /// Seconds from showing to closing by itself; 0 keeps it until tapped or removed.
    double timeToClose() const { return timeToClose_; }
    void setTimeToClose(double seconds) { timeToClose_ = seconds; }

    /// Background, label and extra icon show from here on, and the view blinks the
    /// picture white five times.
    bool ready() const { return ready_; }
    bool pictureFailed() const { return pictureFailed_; }

    // Reports of the view.
    Q_INVOKABLE void pictureLoaded();
    Q_INVOKABLE void pictureNotLoaded();
    Q_INVOKABLE void tap();

    void shown() override;
    void hidden() override;
    /// Stops the self-close and leaves whichever queue holds the toast.
    void close() override;

signals:
    void contentChanged();
    void readyChanged();

private:
    void appear();

    QString imageUri_;
    QString label_;
    QString group_;
    QString sound_;
    Callback onClick_;
    double timeToClose_ = defaultTimeToClose;
    bool onScreen_ = false;
    bool ready_ = false;
    bool pictureFailed_ = false;
    Clock::Handle selfClose_ = 0;
};
