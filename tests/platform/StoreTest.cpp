/*
 * Checks that Store keeps its values in a JSON file through delayed writes, failed writes and
 * unreadable content. The fixture supplies a temporary folder, a path in a subfolder that it does
 * not create, and a manual clock, so changes reach the disk when a test advances time, flushes or
 * lets the store go. The parameterised suite reaches the store through SGlobal with a TestClient
 * in place.
 */
#include "platform/Store.h"
#include "core/global/SGlobal.h"
#include "support/TestClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class StoreTest : public ::testing::Test {
protected:
    // A missing file and an empty one both give an empty array, so an empty result before the
    // delay means that nothing has been written yet.
    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The inode number identifies the file itself and not its name, so a new file renamed onto the
    // same path shows a different number. Zero means that stat failed.
    static ino_t inode(const QString& p)
    {
        struct stat st { };
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : 0;
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("kept/store.json"));
    Clock clock{Clock::Mode::Manual};
};

TEST_F(StoreTest, ChangesReachTheDiskShortlyAfterAsAWholeNewFile)
{
    {
        Store store(clock, path);
        store.setValue(QStringLiteral("games"), 3);
        EXPECT_TRUE(contents().isEmpty());
        clock.advance(2s);
        EXPECT_EQ(QJsonDocument::fromJson(contents()).object(), (QJsonObject{{"games", 3}}));
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
            << "readable by its owner only";

        const ino_t before = inode(path);
        store.setValue(QStringLiteral("localeId"), QStringLiteral("en_US"));
        store.remove(QStringLiteral("games"));
        clock.advance(2s);
        EXPECT_NE(inode(path), before) << "replaced, never written over in place";
        EXPECT_EQ(QJsonDocument::fromJson(contents()).object(), (QJsonObject{{"localeId", "en_US"}}));
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"store.json"})
            << "no half-written file is left beside it";
    }
    Store again(clock, path);
    EXPECT_EQ(again.value(QStringLiteral("localeId")).toString(), QStringLiteral("en_US"));
    EXPECT_FALSE(again.contains(QStringLiteral("games")));
}

TEST_F(StoreTest, RemovalAloneIsWrittenToo)
{
    Store store(clock, path);
    store.setValue(QStringLiteral("didLogin"), true);
    // Puts the key on disk first. A missing file would also parse to an empty object, and the last
    // check would then prove nothing about the removal.
    ASSERT_TRUE(store.flush());
    store.remove(QStringLiteral("didLogin"));
    clock.advance(2s);
    EXPECT_EQ(QJsonDocument::fromJson(contents()).object(), QJsonObject{});
}

TEST_F(StoreTest, FailedWriteKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    Store store(clock, path);
    store.setValue(QStringLiteral("games"), 1);
    ASSERT_TRUE(store.flush());
    const QByteArray old = contents();
    const QString folder = QFileInfo(path).absolutePath();
    // Without write permission on the folder no file can be created or renamed in it, although
    // store.json itself stays writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    store.setValue(QStringLiteral("games"), 2);
    const bool written = store.flush();
    // Restored before any expectation runs, so that the temporary folder can be deleted whatever
    // the outcome.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(), old);
}

TEST_F(StoreTest, LargeStoreIsReadWhole)
{
    {
        Store store(clock, path);
        // A file of over 2 MiB cut short would not parse as JSON, and games would come back as 0
        // instead of 4.
        store.setValue(QStringLiteral("blob"), QString(2 * 1024 * 1024, u'x'));
        store.setValue(QStringLiteral("games"), 4);
    }
    Store again(clock, path);
    EXPECT_EQ(again.value(QStringLiteral("games")).toInt(), 4);
}

// What an unreadable store file may hold.
class Unreadable : public StoreTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(Unreadable, StartsEmptyAndTheClientRuns)
{
    TestClient client;
    path = QDir(client.dataDir()).filePath(QStringLiteral("kobbnew.json"));
    // "folder" is a marker and not content: the path itself becomes a directory, which cannot be
    // opened as a file.
    if (QByteArray(GetParam()) == "folder")
        ASSERT_TRUE(QDir().mkpath(path));
    else
        write(GetParam());
    Store& store = SGlobal::getInstance().soLocal();
    EXPECT_EQ(store.value(QStringLiteral("games")).toInt(), 0);
    store.setValue(QStringLiteral("localeId"), QStringLiteral("en_US"));
    EXPECT_EQ(store.value(QStringLiteral("localeId")).toString(), QStringLiteral("en_US"));
    // Gives the delayed write its turn. Whether it succeeds is not checked, only that the client
    // carries on.
    client.advance(5s);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, Unreadable, ::testing::Values("{\"games\": 3", "[1, 2]", "\xff\xfe", "folder"));

} // namespace
