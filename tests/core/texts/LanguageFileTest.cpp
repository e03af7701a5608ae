/*
 * Follows a language file from the choice of a language to the texts it changes. A choice needs a
 * loaded list, starts a request for the language's file, and takes effect on the texts only when a
 * readable answer arrives. The file is laid over the texts already there, so keys it lacks keep
 * the value of an earlier file or the built-in one. Failed or refused files are asked for again
 * after a delay, and a newer choice makes older answers, failures and retries count for nothing.
 */
#include "core/records/UserInfoKobb.h"
#include "core/texts/TextsFixture.h"

#include <QSignalSpy>

namespace {

/// Counts the change notifications of one text, as a binding would see them.
std::unique_ptr<QSignalSpy> watch(QQmlPropertyMap* map, const char* key)
{
    // The map creates its properties at run time, so the notify signal has to be found by name
    // through the meta object. The key must already be in the map, since an unknown one gives
    // index -1 and no signal to watch.
    const QMetaProperty property = map->metaObject()->property(map->metaObject()->indexOfProperty(key));
    return std::make_unique<QSignalSpy>(map, property.notifySignal());
}

TEST_F(Texts, FileSetsTheKeysItNamesAndNothingElse)
{
    loadList();
    QSignalSpy change(&texts, &SLocals::change);
    // The spies have to be in place before the file is applied, because they count only signals
    // sent after they are made.
    const auto okSeen = watch(texts.texts(), "buttonOk");
    const auto shopSeen = watch(texts.texts(), "buttonShop");
    // One file holds the unusual cases together: a repeated key, an empty element, markup inside a
    // text, an unknown key, and elements named after members of SLocals that are not texts. The
    // last group must not reach the chosen language or the list.
    applyFile("en_US", R"(<?xml version="1.0" encoding="UTF-8"?>
<any.root>
    <buttonOk>Fine</buttonOk>
    <buttonCancel>First</buttonCancel>
    <buttonCancel>Second</buttonCancel>
    <popUpShopTitle/>
    <popUpAlertTitle>Mind <b>this</b> &amp; that</popUpAlertTitle>
    <chip3>chips</chip3>
    <noSuchKey>ignored</noSuchKey>
    <selectedId>ru_RU</selectedId>
    <selectedName>Deutsch</selectedName>
    <xmlListCollLocals/>
    <getFromJSON>ignored</getFromJSON>
</any.root>)");
    EXPECT_EQ(text("buttonOk"), "Fine");
    // When a key is repeated, the last element wins.
    EXPECT_EQ(text("buttonCancel"), "Second");
    // An empty element sets an empty text. It does not count as a missing key, which would have
    // kept the old text.
    EXPECT_EQ(text("popUpShopTitle"), "");
    // Tags inside a text are dropped but their content stays, and the entity is decoded.
    EXPECT_EQ(text("popUpAlertTitle"), "Mind this & that");
    EXPECT_EQ(text("buttonShop"), "Shop");
    EXPECT_FALSE(texts.texts()->contains("noSuchKey"));
    EXPECT_EQ(texts.selectedId(), "en_US");
    EXPECT_EQ(texts.selectedName(), "English");
    // Plural words follow the file too.
    EXPECT_EQ(texts.suffix("chip", 5).toStdString(), "chips");
    // The file brought only chip3, so the form for one still comes from the built-in texts.
    EXPECT_EQ(texts.suffix("chip", 1).toStdString(), "chip");
    // The whole file is announced once, however many keys it sets, while each text that changes
    // also notifies its own bindings.
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(okSeen->count(), 1);
    EXPECT_EQ(shopSeen->count(), 0);
}

TEST_F(Texts, FileWithoutKnownKeysStillAnnouncesAChange)
{
    loadList();
    QSignalSpy change(&texts, &SLocals::change);
    applyFile("en_US", "<locals.SLocals><unknown/></locals.SLocals>");
    EXPECT_EQ(change.count(), 1);
}

TEST_F(Texts, SwitchingLanguagesKeepsWhatTheNewFileLacks)
{
    loadList();
    applyFile("en_US", "<r><popUpShopTitle>Shop EN</popUpShopTitle><buttonOk>OK</buttonOk></r>");
    applyFile("ru_RU", "<r><buttonOk>Хорошо</buttonOk></r>");
    // Set by the English file and missing from the Russian one, so it stays English. The Cancel
    // text below was in neither file and is still the built-in one.
    EXPECT_EQ(text("popUpShopTitle"), "Shop EN");
    EXPECT_EQ(text("buttonOk"), "Хорошо");
    EXPECT_EQ(text("buttonCancel"), "Cancel");
}

TEST_F(Texts, BuiltInPluralWordsFollowTheChosenLanguageUntilItsFileSetsThem)
{
    loadList();
    const auto choose = [this](const char* id) { texts.setSelectedId(QString::fromLatin1(id)); };
    // The ASSERT leaves only this lambda, not the test, but the failure is still recorded.
    const auto serve = [this](const char* id, const QByteArray& body) {
        ASSERT_EQ(client.http().serve(address(id), body), 1);
    };
    // Nothing chosen yet, and English chosen while its file is on the way: English.
    EXPECT_EQ(texts.suffix("day", 3).toStdString(), "days");
    choose("en_US");
    EXPECT_EQ(texts.suffix("second", 1).toStdString(), "second");
    serve("en_US", "<r/>");
    // The Russian file is not answered until after the table, so these words are the built-in ones
    // and apply from the moment of the choice.
    choose("ru_RU");
    // Each row takes a different unit and count; 21 takes the same form as 1, because its last
    // digit is 1 and it is not 11.
    const struct {
        const char* base;
        double count;
        const char* word;
    } russian[]
        = {{"day", 1, "день"}, {"hour", 2, "часа"}, {"minute", 5, "минут"}, {"second", 21, "секунда"}};
    for (const auto& c : russian)
        EXPECT_EQ(texts.suffix(c.base, c.count).toStdString(), c.word) << c.base;
    serve("ru_RU", "<r/>");
    // Any other language without words of its own falls back to English.
    choose("fr_FR");
    EXPECT_EQ(texts.suffix("hour", 2).toStdString(), "hours");
    // Brings a single form. It has to outlast the return to Russian below, where "hour" gives the
    // French word and "minute" the built-in Russian one.
    serve("fr_FR", "<r><hour2>heures</hour2></r>");
    // A word that a file brought stays when the next language's file lacks it.
    applyFile("ru_RU", "<r/>");
    EXPECT_EQ(texts.suffix("hour", 2).toStdString(), "heures");
    EXPECT_EQ(texts.suffix("minute", 2).toStdString(), "минуты");
}

TEST_F(Texts, AGuestsNameFollowsTheLanguageAndAGivenNameStays)
{
    loadList();
    UserInfoKobb guest(1234);
    UserInfoKobb named(5678, "Ann");
    applyFile("ru_RU", "<r><guest>Гость</guest></r>");
    // The guest was created before the file was applied, so the name is put together from the
    // current word and the id, here "Гость" and 1234, and not fixed at creation.
    EXPECT_EQ(guest.name(), "Гость1234");
    EXPECT_EQ(named.name(), "Ann");
    // Once the server names the guest, the language no longer touches it.
    guest.setData(1234, "Bob");
    applyFile("en_US", "<r><guest>Guest</guest></r>");
    EXPECT_EQ(guest.name(), "Bob");
}

TEST_F(Texts, FileIsRetriedEveryFiveSecondsUntilItArrives)
{
    loadList();
    QSignalSpy change(&texts, &SLocals::change);
    texts.setSelectedId("ru_RU");
    const QString file = address("ru_RU.xml");
    client.http().respond({HttpReply::Status::IoError, {}, {}});
    // One millisecond short of the delay nothing may be open, and the last millisecond brings
    // exactly one request.
    client.advance(SLocals::retryDelay - 1ms);
    EXPECT_TRUE(client.http().pending.empty());
    client.advance(1ms);
    ASSERT_EQ(client.http().pending.size(), 1u);
    EXPECT_EQ(client.http().pending.front().url.toString(), withTimeNow(file));

    // A file that declares a DTD is refused like a failed request.
    client.http().respondOk("<!DOCTYPE r [<!ENTITY a \"x\">]><r><buttonOk>&a;</buttonOk></r>");
    // Still the built-in text: the refused file is not applied even in part.
    EXPECT_EQ(text("buttonOk"), "Ok");
    client.advance(SLocals::retryDelay);
    ASSERT_EQ(client.http().pending.size(), 1u);
    EXPECT_EQ(client.http().pending.front().url.toString(), withTimeNow(file));

    client.http().respondOk("<r><buttonOk>Хорошо</buttonOk></r>");
    EXPECT_EQ(text("buttonOk"), "Хорошо");
    // Two failures and one good file give one announcement, so a failure is not announced as a
    // change.
    EXPECT_EQ(change.count(), 1);
    client.advance(1min);
    EXPECT_TRUE(client.http().pending.empty());
}

TEST_F(Texts, NewerChoiceOutrunsAnOlderRequestAndItsRetry)
{
    loadList();
    QSignalSpy change(&texts, &SLocals::change);
    texts.setSelectedId("ru_RU");
    // Schedules a retry for Russian that the next two choices must cancel. The zero below shows
    // that it never went out.
    client.http().respond({HttpReply::Status::IoError, {}, {}});
    texts.setSelectedId("fr_FR");
    texts.setSelectedId("en_US");
    client.advance(SLocals::retryDelay);
    EXPECT_EQ(client.http().serve(address("ru_RU"), "<r/>"), 0);

    // The older answer arrives last and is dropped.
    EXPECT_EQ(client.http().serve(address("en_US"), "<r><buttonOk>Fine</buttonOk></r>"), 1);
    // The result 1 means that the French request was still open and got its answer. The text
    // afterwards shows that the answer was ignored, since English was chosen later.
    EXPECT_EQ(client.http().serve(address("fr_FR"), "<r><buttonOk>Très bien</buttonOk></r>"), 1);
    EXPECT_EQ(text("buttonOk"), "Fine");
    EXPECT_EQ(change.count(), 1);

    // So is an older failure: it schedules no retry.
    texts.setSelectedId("ru_RU");
    texts.setSelectedId("en_US");
    EXPECT_EQ(client.http().serve(address("ru_RU"), {}, HttpReply::Status::IoError), 1);
    EXPECT_EQ(client.http().serve(address("en_US"), "<r/>"), 1);
    client.advance(SLocals::retryDelay);
    EXPECT_TRUE(client.http().pending.empty());
}

} // namespace
