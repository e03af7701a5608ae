#pragma once

#include "core/popups/PopUp.h"

#include <functional>

/// A modal message: title, text, optional pictures and up to three buttons. Each
/// choice runs its callback once, then the box closes; a box that carries a server
/// notification acknowledges it as it closes.
class MessageBox : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString text READ text NOTIFY contentChanged)
    Q_PROPERTY(QString labelOk READ labelOk NOTIFY contentChanged)
    Q_PROPERTY(QString labelCancel READ labelCancel NOTIFY contentChanged)
    Q_PROPERTY(bool showClose READ showClose NOTIFY contentChanged)
    Q_PROPERTY(QString imageTop READ imageTop NOTIFY contentChanged)
    Q_PROPERTY(QString imageLeft READ imageLeft NOTIFY contentChanged)
    Q_PROPERTY(QString imageRight READ imageRight NOTIFY contentChanged)
    Q_PROPERTY(QString imageBottom READ imageBottom NOTIFY contentChanged)
    Q_PROPERTY(QString iconURL READ iconURL NOTIFY contentChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY contentChanged)
    Q_PROPERTY(QString textAlign READ textAlign NOTIFY contentChanged)
    Q_PROPERTY(int color READ color NOTIFY contentChanged)
public:
    using Callback = std::function<void()>;

    explicit MessageBox(QObject* parent = nullptr);
    ~MessageBox() override;

    QString view() const override { return QStringLiteral("GroupPopUp.qml"); }

    // Fields, set by the caller before the box shows.
    QString title() const { return title_; }
    void setTitle(const QString& v) { title_ = v, emit contentChanged(); }
    QString text() const { return text_; }
    void setText(const QString& v) { text_ = v, emit contentChanged(); }
    QString labelOk() const { return labelOk_; }
    void setLabelOk(const QString& v) { labelOk_ = v, emit contentChanged(); }
    QString labelCancel() const { return labelCancel_; }
    void setLabelCancel(const QString& v) { labelCancel_ = v, emit contentChanged(); }
    bool showClose() const { return showClose_; }
    /// Pictures are art names or, for iconURL, an address.
    QString imageTop() const { return imageTop_; }
    void setImageTop(const QString& v) { imageTop_ = v, emit contentChanged(); }
    QString imageLeft() const { return imageLeft_; }
    void setImageLeft(const QString& v) { imageLeft_ = v, emit contentChanged(); }
    QString imageRight() const { return imageRight_; }
    void setImageRight(const QString& v) { imageRight_ = v, emit contentChanged(); }
    QString imageBottom() const { return imageBottom_; }
    void setImageBottom(const QString& v) { imageBottom_ = v, emit contentChanged(); }
    QString iconURL() const { return iconURL_; }
    void setIconURL(const QString& v) { iconURL_ = v, emit contentChanged(); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int v) { fontSize_ = v, emit contentChanged(); }
    QString textAlign() const { return textAlign_; }
    void setTextAlign(const QString& v) { textAlign_ = v, emit contentChanged(); }
    int color() const { return color_; }
    void setColor(int v) { color_ = v, emit contentChanged(); }
    qint32 notificationId() const { return notificationId_; }
    void setNotificationId(qint32 v) { notificationId_ = v; }
    double closeTime() const { return closeTime_; }
    void setCloseTime(double seconds) { closeTime_ = seconds; }
    void setOnOk(Callback f) { onOk_ = std::move(f); }
    void setOnCancel(Callback f) { onCancel_ = std::move(f); }
    void setOnClose(Callback f) { onClose_ = std::move(f); }

    // Actions of the view.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();
    /// A tap on the body: OK on a phone when OK is the only choice.
    Q_INVOKABLE void tapBody();
    /// The queue put the box on screen.
    Q_INVOKABLE void shown();
    void close() override;

signals:
    void contentChanged();

private:
    QString title_;
    QString text_;
    QString labelOk_;
    QString labelCancel_;
    bool showClose_ = true;
    QString imageTop_;
    QString imageLeft_;
    QString imageRight_;
    QString imageBottom_;
    QString iconURL_;
    int fontSize_ = 18;
    QString textAlign_ = QStringLiteral("left");
    int color_ = 0xFFFFFF;
    qint32 notificationId_ = -1;
    double closeTime_ = 0;
    Callback onOk_;
    Callback onCancel_;
    Callback onClose_;
    quint64 selfClose_ = 0;
};
