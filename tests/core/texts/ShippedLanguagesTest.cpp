/*
 * Compares the language files in the source tree with the built-in texts, without a client or any
 * requests. The files go through the same XML reader as other language data, and the table of text
 * keys is the measure: each file must hold every key once, with the same placeholders as the
 * default text. The order of placeholders inside a text is checked too, because filling them in
 * depends on it.
 */
#include "core/texts/TextKeys.h"
#include "core/texts/Xml.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The source directory is put in at build time, so the tests do not depend on the directory they
// are run from.
const QString localeDir = QStringLiteral(TESSELO_SOURCE_DIR "/devserver/files/domino/assetsm/locale/");

// Reports a failure and returns an empty list when the file cannot be opened or parsed, so that
// callers can go on to their own checks, which an empty list fails as well.
std::vector<XmlChild> readShipped(const QString& name)
{
    QFile file(localeDir + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name.toStdString();
        return {};
    }
    auto children = readRootChildren(file.readAll());
    if (!children) {
        ADD_FAILURE() << name.toStdString() << " is not a readable language file";
        return {};
    }
    return *children;
}

/// The placeholders of a text with where each first stands: "_name", "_numPoints",
/// "_win_count", and the all-in tokens that end in "_".
QList<QPair<QString, qsizetype>> placeholders(const QString& text)
{
    // The part at the front keeps a match from beginning inside a word, so "a_b" holds no
    // placeholder. Every underscore except a final one must be followed by a lower-case letter:
    // "_win_count" is one token, and "_bet_" keeps its last underscore. The expression is static
    // so that it is compiled once.
    static const QRegularExpression token(
        QStringLiteral("(?<![A-Za-z0-9_])_[a-z][A-Za-z0-9]*(?:_[a-z][A-Za-z0-9]*)*_?"));
    QList<QPair<QString, qsizetype>> found;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        found.append({match.captured(), match.capturedStart()});
    }
    return found;
}

// Sorted, because a translation may put its placeholders in another order. Repeats are kept, so
// the number of times each one occurs has to agree too.
std::vector<std::string> tokensOf(const QString& text)
{
    std::vector<std::string> tokens;
    for (const auto& [name, at] : placeholders(text))
        tokens.push_back(name.toStdString());
    std::sort(tokens.begin(), tokens.end());
    return tokens;
}

/// Fillers replace the first occurrence of each token, so a token that is part of a
/// longer one must first stand on its own ("_bet" before "_betChips").
void expectShorterTokensFirst(const QString& key, const QString& text)
{
    for (const auto& [name, at] : placeholders(text)) {
        // In "_betChips of _bet" the token "_bet" stands at 13, but a search for it already
        // succeeds at 0, inside the longer token, so the text is reported. In "_bet of _betChips"
        // both positions are 0 and the text passes.
        if (text.indexOf(name) < at) {
            ADD_FAILURE() << key.toStdString() << ": " << name.toStdString()
                          << " first occurs inside a longer token";
            return;
        }
    }
}

TEST(ShippedLanguages, ListNamesBothFilesOnTheFileHost)
{
    const auto list = readShipped(QStringLiteral("locals.xml"));
    // Has to stop the test, because the loop below reads two entries by index.
    ASSERT_EQ(list.size(), 2u);
    const QStringList ids{"en_US", "ru_RU"};
    const QStringList names{"English", "Русский"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list[std::size_t(i)].name, "locale");
        const auto& a = list[std::size_t(i)].attributes;
        EXPECT_EQ(a.value("id"), ids[i]);
        EXPECT_EQ(a.value("name"), names[i]);
        // The host is left as a marker in the list, so the marker itself is compared and not a
        // real address.
        EXPECT_EQ(a.value("xml"), "{{files}}/domino/assetsm/locale/" + ids[i] + ".xml");
    }
}

TEST(ShippedLanguages, FilesHoldEveryKeyOnceWithTheDefaultsPlaceholders)
{
    QHash<QString, QString> defaults;
    for (const TextKey& k : textKeys()) {
        const QString key = QString::fromLatin1(k.key);
        EXPECT_FALSE(defaults.contains(key)) << k.key << " twice";
        defaults.insert(key, QString::fromUtf8(k.fallback));
        // Its tournament post replaces "_numParticipants" before "_num".
        if (key != QLatin1String("socialPostWinTournament"))
            expectShorterTokensFirst(key, defaults[key]);
    }
    // Pins the size of the table. A new text needs a new number here as well as an entry in both
    // language files.
    EXPECT_EQ(defaults.size(), 494);

    for (const QString name : {"en_US.xml", "ru_RU.xml"}) {
        SCOPED_TRACE(name.toStdString());
        QSet<QString> seen;
        for (const XmlChild& child : readShipped(name)) {
            const std::string key = child.name.toStdString();
            if (!defaults.contains(child.name)) {
                ADD_FAILURE() << "unknown element " << key;
                // An unknown element is not added to the seen keys, so it cannot make up for a
                // missing one.
                continue;
            }
            EXPECT_FALSE(seen.contains(child.name)) << key << " twice";
            seen.insert(child.name);
            const auto expected = tokensOf(defaults[child.name]);
            if (!expected.empty()) {
                EXPECT_EQ(tokensOf(child.text), expected) << key;
            }
            // The defaults passing this check says nothing about a translation, whose word order
            // may put the longer token first. The exception made above for one key does not apply
            // here.
            expectShorterTokensFirst(child.name, child.text);
        }
        // Only known keys are in the set and each is in it once, so equal sizes mean that no key
        // is missing from the file.
        EXPECT_EQ(seen.size(), defaults.size());
    }
}

} // namespace
