#pragma once

#include "core/popups/PopUp.h"

#include <functional>

/// A modal message: title, text, optional pictures and up to three buttons. Each
/// choice runs its callback once, then the box closes; a box that carries a server
/// notification acknowledges it as it closes. The two boxes of the client derive from
/// it and differ only in what their views follow.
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
    Q_PROPERTY(QString iconPicture READ iconPicture NOTIFY contentChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY styleChanged)
    Q_PROPERTY(QString textAlign READ textAlign NOTIFY styleChanged)
    Q_PROPERTY(int color READ color NOTIFY styleChanged)
    Q_PROPERTY(double closeTime READ closeTime NOTIFY styleChanged)
public:
    using Callback = std::function<void()>;

    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;
    static constexpr int defaultFontSize = 18;
    static constexpr int defaultColor = 0xFFFFFF;

    explicit MessageBox(QObject* parent = nullptr);
    ~MessageBox() override;

    // Fields, set by the caller before the box shows.
    QString title() const { return title_; }
    void setTitle(const QString& v) { title_ = v, emit contentChanged(); }
    QString text() const { return text_; }
    void setText(const QString& v) { text_ = v, emit contentChanged(); }
    /// Empty: no OK choice.
    QString labelOk() const { return labelOk_; }
    void setLabelOk(const QString& v) { labelOk_ = v, emit contentChanged(); }
    /// Empty: no Cancel choice.
    QString labelCancel() const { return labelCancel_; }
    void setLabelCancel(const QString& v) { labelCancel_ = v, emit contentChanged(); }
    bool showClose() const { return showClose_; }
    /// Pictures beside the text are art names; iconURL is an address.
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
    /// What the view loads into the left side after imageLeft: iconURL when it is a web
    /// address, else nothing.
    QString iconPicture() const { return webPicture(iconURL_); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int v) { assign(fontSize_, v, this, &MessageBox::styleChanged); }
    QString textAlign() const { return textAlign_; }
    void setTextAlign(const QString& v) { assign(textAlign_, v, this, &MessageBox::styleChanged); }
    /// 0xRRGGBB.
    int color() const { return color_; }
    void setColor(int v) { assign(color_, v, this, &MessageBox::styleChanged); }
    /// -1: none; 0 or more is acknowledged when the box closes.
    qint32 notificationId() const { return notificationId_; }
    void setNotificationId(qint32 v) { notificationId_ = v; }
    /// Seconds from going on screen to closing by itself; 0 never.
    double closeTime() const { return closeTime_; }
    void setCloseTime(double seconds) { assign(closeTime_, seconds, this, &MessageBox::styleChanged); }
    void setOnOk(Callback f) { onOk_ = std::move(f); }
    void setOnCancel(Callback f) { onCancel_ = std::move(f); }
    void setOnClose(Callback f) { onClose_ = std::move(f); }
    bool hasOnOk() const { return bool(onOk_); }

    // Actions of the view.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();
    /// A tap on the body: OK on a phone when OK is the only choice.
    Q_INVOKABLE void tapBody();
    /// A key that reached the box: Enter is OK, Escape cancels.
    Q_INVOKABLE void key(int charCode);

    void shown() override;
    void close() override;

signals:
    void contentChanged();
    void styleChanged();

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
    int fontSize_ = defaultFontSize;
    QString textAlign_ = QStringLiteral("left");
    int color_ = defaultColor;
    qint32 notificationId_ = -1;
    double closeTime_ = 0;
    Callback onOk_;
    Callback onCancel_;
    Callback onClose_;
    Clock::Handle selfClose_ = 0;
};

/// The lobby's message box, the one the queue's builders and the server's notices use.
/// Its view shows the title, text and buttons as they stood when the box went on
/// screen; only the text's size, alignment and colour follow later changes.
class GroupPopUp : public MessageBox {
    Q_OBJECT
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY shownChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownChanged)
    Q_PROPERTY(QString shownLabelOk READ shownLabelOk NOTIFY shownChanged)
    Q_PROPERTY(QString shownLabelCancel READ shownLabelCancel NOTIFY shownChanged)
    Q_PROPERTY(bool shownClose READ shownClose NOTIFY shownChanged)
public:
    using MessageBox::MessageBox;

    QString view() const override { return QStringLiteral("shell/GroupPopUp.qml"); }
    void shown() override;

    QString shownTitle() const { return shownTitle_; }
    QString shownText() const { return shownText_; }
    /// Empty: the OK button is hidden and out of the layout.
    QString shownLabelOk() const { return shownLabelOk_; }
    QString shownLabelCancel() const { return shownLabelCancel_; }
    bool shownClose() const { return shownClose_; }

signals:
    void shownChanged();

private:
    QString shownTitle_;
    QString shownText_;
    QString shownLabelOk_;
    QString shownLabelCancel_;
    bool shownClose_ = true;
};

/// The plain message box: its view follows every field as it changes.
class GroupPopUpPlain : public MessageBox {
    Q_OBJECT
public:
    using MessageBox::MessageBox;

    QString view() const override { return QStringLiteral("shell/GroupPopUpPlain.qml"); }
};
