#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

/// What the client asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;
    /// Two-letter code of the device language ("en", "ru", ...).
    virtual QString languageCode() const = 0;
    /// The device screen in pixels: the window size that the client was started with.
    virtual QSize screenSize() const = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
};

/// The desktop: the locale of the process, the browser and the clipboard of the session.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(QSize screen)
        : screen_(screen)
    { }
    QString languageCode() const override;
    QSize screenSize() const override { return screen_; }
    void openUrl(const QUrl& url) override;
    void copyToClipboard(const QString& text) override;

private:
    QSize screen_;
};
