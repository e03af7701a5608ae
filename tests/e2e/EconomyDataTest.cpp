/*
 * Writes small JSON texts to temporary files and reads them back through Economy::load, which
 * yields either an Economy or a QString that names the fault. The tests cover refused input, the
 * rewriting of hosted paths by resolve, and the economy file whose path the build passes in as a
 * macro.
 */
#include "game/Economy.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using devserver::Economy;

namespace {

std::variant<Economy, QString> loadText(const QByteArray& text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("economy.json");
    QFile file(path);
    // This failure comes back as a QString too, but it holds none of the phrases the refusal test
    // looks for, so it cannot pass for a refusal by load.
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write");
    file.write(text);
    // Closing flushes the buffered text, which load needs because it opens the path anew.
    file.close();
    return Economy::load(path);
}

} // namespace

TEST(EconomyData, BadFilesAreRefusedWithTheirFault)
{
    struct Case {
        QByteArray text;
        const char* says;
    };
    for (const Case& c : {Case{"{\"products\": [", "offset"}, Case{"[]", "not a JSON object"},
             Case{"{\"quests\": {}}", "\"quests\" must be a list"},
             Case{"{\"bonuses\": []}", "\"bonuses\" must be an object"}}) {
        const auto loaded = loadText(c.text);
        ASSERT_TRUE(std::holds_alternative<QString>(loaded)) << c.text.constData();
        EXPECT_TRUE(std::get<QString>(loaded).contains(QLatin1String(c.says)))
            << qPrintable(std::get<QString>(loaded));
    }
    const auto missing = Economy::load(QStringLiteral("/nonexistent/economy.json"));
    EXPECT_TRUE(std::holds_alternative<QString>(missing));
}

TEST(EconomyData, HostedPathsBecomeAddressesAndOtherTextsStay)
{
    auto loaded = loadText(R"({"products": [{"iconURI": "/domino/assets/shop/a.svg", "description": "/x"}],
        "bonuses": {"pictures": ["/domino/b.png"]}})");
    ASSERT_TRUE(std::holds_alternative<Economy>(loaded));
    Economy economy = std::get<Economy>(std::move(loaded));
    // The text has no "quests" key: a list left out is accepted and stays empty, while one of the
    // wrong type is refused.
    EXPECT_TRUE(economy.quests.isEmpty());
    economy.resolve(QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(economy.products.at(0)["iconURI"].toString(), "http://127.0.0.1:9/domino/assets/shop/a.svg");
    // A leading slash alone does not make an address: "/x" stays, while "/domino/b.png" gains the
    // base.
    EXPECT_EQ(economy.products.at(0)["description"].toString(), "/x");
    EXPECT_EQ(economy.bonuses["pictures"].toArray().at(0).toString(), "http://127.0.0.1:9/domino/b.png");
}

TEST(EconomyData, TheShippedFileReads)
{
    EXPECT_TRUE(std::holds_alternative<Economy>(Economy::load(QStringLiteral(TESSELO_DEVSERVER_ECONOMY))));
}
