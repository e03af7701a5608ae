/*
 * Holds the client's texts, starting from built-in ones and overwriting them with the file of the
 * chosen language. loadLocals fetches the list of languages; setSelectedId picks one, keeps its
 * id, requests its file and tells the server. Both downloads repeat after a delay until they yield
 * readable XML, and each counts generations so that late replies to older requests are dropped.
 * The set of keys is fixed at construction, and files may change values but not add names. The
 * remaining functions pick texts out of server strings, choose plural forms and shorten numbers.
 */
#include "core/texts/SLocals.h"

#include "core/global/SGlobal.h"
#include "core/link/Payload.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/texts/TextKeys.h"
#include "core/texts/Xml.h"

#include <QJsonDocument>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QHash<QString, QString>& defaults()
{
    // Built once on first use and then shared. It keeps the original fallbacks, which texts_ loses
    // as soon as a file overwrites them.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const TextKey& k : textKeys())
            t.insert(QString::fromLatin1(k.key), QString::fromUtf8(k.fallback));
        return t;
    }();
    return table;
}

QUrl withTime(const QString& address, qint64 now)
{
    // The changing query makes every request a new address, so a cache does not answer with an
    // older copy. The address must come without a query of its own.
    return QUrl(address + QStringLiteral("?time=") + QString::number(now));
}

} // namespace

SLocals::SLocals(Hub& hub)
    : hub_(hub)
{
    // One insertion of all keys: key by key, the map rebuilds its meta-object each time.
    QVariantHash all;
    all.reserve(qsizetype(textKeys().size()));
    for (const TextKey& k : textKeys())
        all.insert(QString::fromLatin1(k.key), QString::fromUtf8(k.fallback));
    texts_.insert(all);
    // The keys are fixed: nothing may add one at run time.
    texts_.freeze();
}

SLocals::~SLocals()
{
    hub_.clock().cancel(localsRetry_);
    hub_.clock().cancel(fileRetry_);
}

bool SLocals::isKey(const QString& key) { return defaults().contains(key); }

QString SLocals::text(const QString& key) const
{
    const QVariant value = texts_.value(key);
    // An unknown key shows as itself, which makes a missing text visible on screen instead of
    // blank.
    return value.isValid() ? value.toString() : key;
}

void SLocals::setText(const QString& key, const QString& value)
{
    if (texts_.value(key).toString() != value)
        texts_.insert(key, value);
}

// The languages list ----------------------------------------------------------------

void SLocals::loadLocals(const QString& address)
{
    localsAddress_ = address;
    // A retry waiting from an earlier address would send a second request for the new one.
    hub_.clock().cancel(localsRetry_);
    requestLocals();
}

void SLocals::requestLocals()
{
    const quint64 generation = ++localsGeneration_;
    hub_.platform().http().get(
        withTime(localsAddress_, hub_.clock().wallMs()), this, [this, generation](const HttpReply& reply) {
            // If request 1 is still open when request 2 starts, reply 1 finds 2 in the counter and
            // ends here. It neither replaces the list nor plans a retry.
            if (generation != localsGeneration_)
                return;
            std::optional<std::vector<XmlChild>> children;
            if (reply.ok())
                children = readRootChildren(reply.body);
            // A failed reply and unreadable XML are treated alike. The retry goes through
            // requestLocals again, so it gets a fresh time and generation, and there is no limit
            // on attempts.
            if (!children) {
                hub_.clock().cancel(localsRetry_);
                localsRetry_ = hub_.clock().after(retryDelay, this, [this] { requestLocals(); });
                return;
            }
            std::vector<std::shared_ptr<Locale>> list;
            for (const XmlChild& child : *children) {
                // Foreign elements are skipped, and a missing attribute gives an empty text. A
                // readable file with no locale in it still counts as a loaded, empty list.
                if (child.name != QLatin1String("locale"))
                    continue;
                const auto& a = child.attributes;
                list.push_back(std::make_shared<Locale>(
                    a.value("id").toString(), a.value("name").toString(), a.value("xml").toString()));
            }
            locales_.replaceAll(std::move(list));
            // Set before the signals, so that listeners already see the list as present.
            hasLocales_ = true;
            emit localesChanged();
            emit complete();
        });
}

void SLocals::setSelectedId(const QString& id)
{
    // An id that the list does not know falls back to the first language. While the list is empty
    // nothing is selected, and the steps after the signal are skipped.
    std::shared_ptr<Locale> chosen = locales_.find([&](const Locale& l) { return l.id == id; });
    if (!chosen && !locales_.empty())
        chosen = locales_.at(0);
    // This compares objects, not ids: after the list has been loaded again, the same id is a new
    // Locale and is announced again.
    if (chosen != selected_) {
        selected_ = chosen;
        emit selectedChanged();
    }
    if (!selected_)
        return;
    useBuiltInWordsOf(selected_->id);
    // Keeps the id really chosen, which after a fallback differs from the one asked for.
    // startUpLocaleId reads it at the next start.
    SGlobal::getInstance().soLocal().setValue(QStringLiteral("localeId"), selected_->id);
    fileAddress_ = selected_->xml;
    // A newer choice replaces whatever an older one still waits for.
    hub_.clock().cancel(fileRetry_);
    requestFile();
    SSocketHTTP::getInstance().call(QStringLiteral("changeLanguage"), QJsonArray{selected_->id});
}

// The kept choice wins over the device's language. An id returned here that is not in the list
// ends at the first entry in setSelectedId.
QString SLocals::startUpLocaleId() const
{
    const QString kept = SGlobal::getInstance().soLocal().value(QStringLiteral("localeId")).toString();
    if (!kept.isEmpty())
        return kept;
    static const QHash<QString, QString> byDevice{{"en", "en_US"}, {"ru", "ru_RU"}, {"fr", "fr_FR"},
        {"de", "de_DE"}, {"it", "it_IT"}, {"es", "es_ES"}, {"pt", "pt_PT"}, {"tr", "tr_TR"}};
    return byDevice.value(hub_.platform().device().languageCode(), QStringLiteral("en_EN"));
}

// Language files --------------------------------------------------------------------

void SLocals::requestFile()
{
    const quint64 generation = ++fileGeneration_;
    const QUrl url = withTime(fileAddress_, hub_.clock().wallMs());
    hub_.platform().http().get(url, this, [this, generation](const HttpReply& reply) {
        // When a second language is chosen quickly, the first one's file may arrive last; without
        // this test it would overwrite the newer texts.
        if (generation != fileGeneration_)
            return;
        std::optional<std::vector<XmlChild>> children;
        if (reply.ok())
            children = readRootChildren(reply.body);
        if (children) {
            applyFile(*children);
            return;
        }
        hub_.clock().cancel(fileRetry_);
        fileRetry_ = hub_.clock().after(retryDelay, this, [this] { requestFile(); });
    });
}

void SLocals::useBuiltInWordsOf(const QString& localeId)
{
    // Until the language's file brings its own, the plural words are the built-in
    // ones of that language: Russian for Russian, English for every other. A word that
    // an earlier file set is kept, as any other text is.
    const bool russian = localeId.startsWith(QLatin1String("ru"));
    for (const TextKey& k : russianWords()) {
        const QString key = QString::fromLatin1(k.key);
        const QString english = defaults().value(key);
        const QString inRussian = QString::fromUtf8(k.fallback);
        const QString current = text(key);
        // A word equal to either built-in form has not been set by a file and may be switched.
        // Comparing with both forms lets the change work in each direction, from English to
        // Russian and back.
        if (current == english || current == inRussian)
            setText(key, russian ? inRussian : english);
    }
}

void SLocals::applyFile(const std::vector<XmlChild>& children)
{
    // Names that are not keys are ignored. A key absent from the file keeps the text it had, even
    // if that came from the previous language.
    for (const XmlChild& child : children) {
        if (isKey(child.name))
            setText(child.name, child.text);
    }
    // Sent once after the whole file, so listeners do not react to a half-changed set.
    emit change();
}

QByteArray SLocals::exportXml() const
{
    QStringList names = defaults().keys();
    // The language's name is no text of the table, so it is added by hand and gets its value from
    // selectedName below.
    names.append(QStringLiteral("selectedName"));
    // The hash gives its keys in no fixed order; sorting keeps two exports comparable.
    std::sort(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("locals.SLocals"));
    for (const QString& name : names)
        writer.writeTextElement(name, name == QLatin1String("selectedName") ? selectedName() : text(name));
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

// Server texts, parts, plurals and numbers ----------------------------------------------

std::optional<QString> SLocals::getFromJSON(const std::optional<QString>& text) const
{
    // Server texts may be plain or a JSON object with one member per language. Given
    // {"en_US":"Hi","ru_RU":"Da"} and fr_FR selected, the result is "Hi". Plain text comes back
    // unchanged.
    if (!text)
        return std::nullopt;
    const QString chosen = selectedId();
    if (chosen.isEmpty())
        return text;
    QString key;
    // A search in the raw text decides the key, which spares plain texts the parsing. An id that
    // merely occurs in a sentence also gets this far; the parse then fails, is logged, and the
    // text is returned as it was.
    if (text->contains(chosen))
        key = chosen;
    else if (text->contains(QLatin1String("en_US")))
        key = QStringLiteral("en_US");
    else
        return text;
    const auto parsed = payload::parse(text->toUtf8());
    if (!parsed) {
        SLogs::getInstance().log(
            QStringLiteral("SLocals.getFromJSON, Error JSON: ") + *text, LogLevel::ERROR);
        return text;
    }
    // A null or absent member yields no text at all, and en_US is not tried a second time.
    const QJsonValue member = payload::field(*parsed, key);
    if (member.isUndefined() || member.isNull())
        return std::nullopt;
    if (member.isString() || member.isDouble() || member.isBool())
        return payload::toText(member);
    // An array or object member shows as its JSON.
    return QString::fromUtf8(QJsonDocument::fromVariant(member.toVariant()).toJson(QJsonDocument::Compact));
}

QString SLocals::getStringBeforeFirstQuestion(const QString& text)
{
    const qsizetype at = text.indexOf(u'?');
    // "a?b?c" gives "a". A text that begins with the mark comes back whole, as does one without
    // any.
    return at > 0 ? text.left(at) : text;
}

QString SLocals::getStringAfterFirstAndBeforeLastQuestion(const QString& text)
{
    const qsizetype first = text.indexOf(u'?');
    const qsizetype last = text.lastIndexOf(u'?');
    // Two marks are needed: "a?b?c" gives "b", while "a?b" has its first mark as its last and
    // gives nothing.
    if (first < 0 || first == last)
        return {};
    return text.mid(first + 1, last - first - 1);
}

QString SLocals::getStringAfterLastQuestion(const QString& text)
{
    const qsizetype last = text.lastIndexOf(u'?');
    // "a?b?c" gives "c"; a mark at the very end gives an empty text.
    return last < 0 ? QString() : text.mid(last + 1);
}

QString SLocals::getPostImage(const QString& address)
{
    // "page?pic.png" gives "pic.png". Without a mark, or with nothing behind it, the whole address
    // is used.
    const QString after = getStringAfterLastQuestion(address);
    return after.isEmpty() ? address : after;
}

QString SLocals::suffix(const QString& base, double count) const
{
    const auto families = wordFamilies();
    const auto known = [&](const char* family) { return base == QLatin1String(family); };
    // A misspelt family fails loudly here instead of showing a key name as a word.
    if (std::none_of(families.begin(), families.end(), known))
        throw std::invalid_argument("SLocals; suffix; no word family " + base.toStdString());
    // Callers count whole things: a fraction is cut, and a negative or endless count
    // takes the word for 0 instead of overflowing.
    const double whole = std::isfinite(count) && count > 0 ? std::trunc(count) : 0;
    // The remainder is taken on the double, so a count too large for an int is first cut to 0 to
    // 99 and then converted.
    const int lastTwo = int(std::fmod(whole, 100));
    const int last = lastTwo % 10;
    int form = 3;
    // This range must be tested before the last digit, or 11 would take form 1 and 12 form 2. So
    // 21 takes form 1, 103 form 2, and 0, 7 and 112 form 3.
    if (lastTwo >= 5 && lastTwo <= 19)
        form = 3;
    else if (last == 1)
        form = 1;
    else if (last >= 2 && last <= 4)
        form = 2;
    return text(base + QString::number(form));
}

QString SLocals::shortNumber(double number, bool thousands)
{
    // Cuts after four characters, point included, and does not round: 12345 becomes "12.3K" and
    // 1234567 becomes "1.23M".
    const auto cut = [](double value, QChar unit) { return payload::numberText(value).left(4) + unit; };
    // Negative numbers also end here whatever their size, and are written in full.
    if (number <= 999)
        return payload::numberText(number);
    if (number <= 999999)
        return thousands ? cut(number / 1000, u'K') : payload::numberText(number);
    if (number <= 999999999)
        return cut(number / 1000000, u'M');
    // There is no larger unit, so everything above the millions is counted in B.
    return cut(number / 1000000000, u'B');
}
