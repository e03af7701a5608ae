/*
 * Covers the list of languages and the choice made from it. The list is fetched with the current
 * time in its address and asked for again until it can be read; its arrival alone chooses nothing.
 * Choosing a language then stores its id, tells the server and requests its file, in contrast to
 * the texts, which wait for that file. The id to begin with comes from the store, or else from the
 * device.
 */
#include "core/texts/TextsFixture.h"

#include <QSignalSpy>

namespace {

// Needs a loaded list: until one has arrived the pointer is null, and this would dereference it.
QStringList localeIds(SLocals& texts)
{
    QStringList ids;
    for (const auto& locale : *texts.xmlListCollLocals())
        ids << locale->id;
    return ids;
}

TEST_F(Texts, ListIsFetchedWithTheTimeAndRetriedEveryFiveSecondsUntilItArrives)
{
    QSignalSpy complete(&texts, &SLocals::complete);
    // An address that already has a query is still used as it stands.
    const QString list = address("locals.xml?v=2");
    texts.loadLocals(list);
    QStringList times;
    // Each round checks the open request, lets it fail, and waits out the delay in two steps to
    // fix the moment of the retry to the millisecond.
    for (int failure = 0; failure < 3; ++failure) {
        ASSERT_EQ(client.http().pending.size(), 1u);
        EXPECT_EQ(client.http().pending.front().url.toString(), withTimeNow(list));
        times << client.http().pending.front().url.query();
        client.http().respond({HttpReply::Status::IoError, {}, {}});
        client.advance(SLocals::retryDelay - 1ms);
        EXPECT_TRUE(client.http().pending.empty());
        client.advance(1ms);
    }
    ASSERT_EQ(client.http().pending.size(), 1u);
    times << client.http().pending.front().url.query();
    times.removeDuplicates();
    // Three requests from the loop and one after it, all with different queries, so the time is
    // read anew for each attempt and not kept from the first.
    EXPECT_EQ(times.size(), 4);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(texts.xmlListCollLocals(), nullptr);

    client.http().respondOk(threeLanguages());
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(localeIds(texts), (QStringList{"en_US", "ru_RU", "fr_FR"}));
    // The list is in, but no language is chosen until someone calls setSelectedId.
    EXPECT_EQ(texts.selectedId(), "");
    EXPECT_EQ(texts.selectedName(), "");
    client.advance(1min);
    EXPECT_TRUE(client.http().pending.empty());
}

TEST_F(Texts, UnreadableListsAreRetriedLikeFailedRequests)
{
    // The rows cover a body cut off in the middle of a tag, an empty body, a document type
    // declaration, and two failures reported by the transport. All of them must lead to the same
    // retry.
    const struct {
        HttpReply::Status status;
        QByteArray body;
    } cases[] = {
        {HttpReply::Status::Ok, "<languages><locale id=\"en_US\""},
        {HttpReply::Status::Ok, ""},
        // Entities declared in a DTD could expand a small file into gigabytes.
        {HttpReply::Status::Ok, "<!DOCTYPE l [<!ENTITY a \"aaaaaaaa\">]><l><locale id=\"&a;\"/></l>"},
        {HttpReply::Status::TooLarge, {}},
        {HttpReply::Status::SecurityError, {}},
    };
    QSignalSpy complete(&texts, &SLocals::complete);
    texts.loadLocals(address("locals.xml"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        client.http().respond({c.status, c.body, {}});
        EXPECT_EQ(complete.count(), 0);
        client.advance(SLocals::retryDelay);
        // Stops the test if no retry was made, since the next round has to have a request to
        // answer.
        ASSERT_EQ(client.http().pending.size(), 1u);
    }
    client.http().respondOk(threeLanguages());
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(Texts, ChoosingKeepsTheIdLoadsItsFileAndTellsTheServer)
{
    // Without a connection there would be no call to the server to look at further down.
    connect();
    loadList();
    QSignalSpy change(&texts, &SLocals::change);
    texts.setSelectedId("ru_RU");
    EXPECT_EQ(texts.selectedId(), "ru_RU");
    // The name comes from the list entry with this id, so it is there before the language's file
    // is.
    EXPECT_EQ(texts.selectedName(), "Русский");
    EXPECT_EQ(storedLocale(), "ru_RU");
    ASSERT_EQ(client.http().pending.size(), 1u);
    EXPECT_EQ(client.http().pending.front().url.toString(), withTimeNow(address("ru_RU.xml")));
    EXPECT_EQ(client.last("changeLanguage").params, QJsonArray{"ru_RU"});
    // The texts change when the file is in, not before.
    EXPECT_EQ(change.count(), 0);
}

TEST_F(Texts, AnIdMissingFromTheListChoosesTheFirstLanguage)
{
    connect();
    loadList();
    // This id is what startUpLocaleId gives for a device language it does not know, and the list
    // has no such entry.
    texts.setSelectedId("en_EN");
    EXPECT_EQ(texts.selectedId(), "en_US");
    // The id that was found is stored and sent, not the one asked for, so the next start begins
    // with an id the list knows.
    EXPECT_EQ(storedLocale(), "en_US");
    EXPECT_EQ(client.last("changeLanguage").params, QJsonArray{"en_US"});
    EXPECT_EQ(client.http().serve(address("en_US.xml"), "<r/>"), 1);
}

TEST_F(Texts, ListWithoutLanguagesCompletesButChoosesNothing)
{
    connect();
    QSignalSpy complete(&texts, &SLocals::complete);
    QSignalSpy change(&texts, &SLocals::change);
    // The file is readable, so it completes and is not retried, but an element that is not a
    // locale adds no language even with a matching id.
    loadList("<languages><note id=\"en_US\"/></languages>");
    EXPECT_EQ(complete.count(), 1);
    texts.setSelectedId("en_US");
    EXPECT_EQ(texts.selectedId(), "");
    EXPECT_TRUE(client.http().pending.empty());
    // Asks whether the key exists at all, as an empty stored id would also be a trace of the
    // failed choice.
    EXPECT_FALSE(SGlobal::getInstance().soLocal().contains("localeId"));
    EXPECT_EQ(client.count("changeLanguage"), 0);
    EXPECT_EQ(change.count(), 0);
}

TEST_F(Texts, StartUpTakesTheKeptLanguageElseTheDevicesElseEnEn)
{
    // A kept id wins without being compared with the device or the list: de_DE is returned
    // although the device says "ru". An empty kept id counts as none, so "pt" gives pt_PT. A
    // device language without an entry, here "ja", ends at en_EN.
    const struct {
        const char* kept; // nullptr: nothing kept
        const char* device;
        const char* chosen;
    } cases[] = {
        {"de_DE", "ru", "de_DE"},
        {nullptr, "ru", "ru_RU"},
        {nullptr, "tr", "tr_TR"},
        {"", "pt", "pt_PT"},
        {nullptr, "ja", "en_EN"},
    };
    Store& store = SGlobal::getInstance().soLocal();
    for (const auto& c : cases) {
        // The cases share one store, so a case with nothing kept has to remove what an earlier one
        // left.
        if (c.kept)
            store.setValue("localeId", QString::fromLatin1(c.kept));
        else
            store.remove("localeId");
        client.platform().device_.language = QString::fromLatin1(c.device);
        EXPECT_EQ(texts.startUpLocaleId(), QString::fromLatin1(c.chosen)) << c.device;
    }
}

} // namespace
