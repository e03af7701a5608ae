#pragma once

#include <QObject>
#include <QString>

/// The debug panel of the root screen: a label with the client's breadcrumbs and a
/// close button. It only shows what it is handed; the breadcrumbs themselves belong to
/// SLogs, and whether the panel is on screen is the application's to say.
class GLog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString text READ label WRITE setText NOTIFY labelChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
public:
    using QObject::QObject;

    /// What the label shows.
    const QString& label() const { return label_; }
    /// Replaces the label's text.
    void setText(const QString& text);
    /// Appends a line feed and the line to the label.
    Q_INVOKABLE void add(const QString& line);
    Q_INVOKABLE void clear();

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// The close button: the cancelling click, then the log service asks the
    /// application to hide the panel.
    Q_INVOKABLE void onClose();

signals:
    void labelChanged();
    void visibleChanged();

private:
    QString label_;
    bool visible_ = false;
};
