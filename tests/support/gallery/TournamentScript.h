#pragma once

#include "core/popups/PopUp.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <memory>

/// The tournament for a gallery sheet, as the server would have announced it to the
/// sheet's client: "begin" (a day and a bit ahead), "run" (under way with its jackpot),
/// "joined" (under way, entry paid, with a leaderboard of players) or "end" (over). It
/// also makes a tournament pop-up over that state for sheets that show one. Texts, given
/// before the moment, stand in for a language file; "name" among them names the
/// tournament.
class TournamentScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString moment READ moment WRITE setMoment NOTIFY momentChanged)
    Q_PROPERTY(QVariantMap texts READ texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(QObject* popUp READ popUp CONSTANT)
public:
    explicit TournamentScript(QObject* parent = nullptr);
    ~TournamentScript() override;

    const QString& moment() const { return moment_; }
    void setMoment(const QString& moment);
    const QVariantMap& texts() const { return texts_; }
    void setTexts(const QVariantMap& texts);
    QObject* popUp();

signals:
    void momentChanged();
    void textsChanged();

private:
    /// Tells the client of the moment's tournament, as its server would.
    void announce();

    QString moment_;
    QVariantMap texts_;
    std::shared_ptr<PopUp> popUp_;
};
