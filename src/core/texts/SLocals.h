#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"

#include <QHash>
#include <QObject>
#include <QQmlPropertyMap>

#include <memory>
#include <optional>
#include <vector>

struct XmlChild;

/// One language of the languages list.
class Locale : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString xml MEMBER xml CONSTANT)
public:
    Locale(QString id, QString name, QString xml)
        : id(std::move(id))
        , name(std::move(name))
        , xml(std::move(xml))
    { }
    const QString id;
    const QString name;
    const QString xml;
};

/// Every text the player reads, by key, with built-in defaults that the chosen
/// language's file replaces; the languages list; and the operations that turn server
/// texts, counts and numbers into what is shown. Views bind to texts, a map whose
/// entries change as soon as a language file has been applied.
class SLocals : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap* texts READ texts CONSTANT)
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedChanged)
    Q_PROPERTY(Locale* selected READ selectedObject NOTIFY selectedChanged)
    Q_PROPERTY(ListModelBase* xmlListCollLocals READ localesModel NOTIFY localesChanged)
    TESSELO_SERVICE(SLocals)
public:
    static constexpr auto retryDelay = 5s;

    explicit SLocals(Hub& hub);
    ~SLocals() override;

    QQmlPropertyMap* texts() { return &texts_; }
    /// The current text of a key; the key itself for a name that is no key.
    QString text(const QString& key) const;
    QString text(const char* key) const { return text(QString::fromLatin1(key)); }
    static bool isKey(const QString& key);

    Q_INVOKABLE void loadLocals(const QString& address);
    /// Nothing until the languages list has been loaded once.
    ObservableList<Locale>* xmlListCollLocals() { return hasLocales_ ? &locales_ : nullptr; }
    ListModelBase* localesModel() { return hasLocales_ ? &locales_ : nullptr; }
    QString selectedId() const { return selected_ ? selected_->id : QString(); }
    /// Chooses a language (the list's first when it lacks the id), keeps its id,
    /// loads its file and tells the server.
    void setSelectedId(const QString& id);
    /// The language to choose at start-up: the one kept from the last choice, else the
    /// one of the device's language, else "en_EN".
    QString startUpLocaleId() const;
    QString selectedName() const { return selected_ ? selected_->name : QString(); }
    Locale* selectedObject() const { return selected_.get(); }

    /// The player's language out of a server text keyed by language id.
    std::optional<QString> getFromJSON(const std::optional<QString>& text) const;
    static QString getStringBeforeFirstQuestion(const QString& text);
    static QString getStringAfterFirstAndBeforeLastQuestion(const QString& text);
    static QString getStringAfterLastQuestion(const QString& text);
    static QString getPostImage(const QString& address);
    /// The word of a three-form family that goes with a count; base must be one of
    /// wordFamilies().
    QString suffix(const QString& base, double count) const;
    /// A number with K, M or B.
    static QString shortNumber(double number, bool thousands = false);

    /// The current texts as a language file.
    QByteArray exportXml() const;

signals:
    /// The languages list has been loaded.
    void complete();
    /// A language file has been applied.
    void change();
    void selectedChanged();
    void localesChanged();

private:
    void requestLocals();
    void requestFile();
    void applyFile(const std::vector<XmlChild>& children);
    void useBuiltInWordsOf(const QString& localeId);
    void setText(const QString& key, const QString& value);

    Hub& hub_;
    QQmlPropertyMap texts_;
    ObservableList<Locale> locales_;
    bool hasLocales_ = false;
    std::shared_ptr<Locale> selected_;
    QString localsAddress_;
    QString fileAddress_;
    quint64 localsGeneration_ = 0;
    quint64 fileGeneration_ = 0;
    Clock::Handle localsRetry_ = 0;
    Clock::Handle fileRetry_ = 0;
};
