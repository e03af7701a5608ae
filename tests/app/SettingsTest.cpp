/*
 * Checks how Settings::load turns an ini file into either a Settings value or a QString with the
 * error. The fixture writes text to a temporary directory and loads it back, and errorOf reduces
 * the outcome to a string. The tests cover defaults, trimming of values, files that cannot be
 * used, and the rule that an error names its key on one line without repeating a secret value.
 */
#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString write(const QByteArray& text, const QString& name = "client.ini")
    {
        const QString path = dir.filePath(name);
        // The QFile closes when write returns, which flushes the text before a caller hands the
        // path to load. Truncate lets errorOf reuse client.ini for case after case without
        // leftovers from a longer text.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    /// The error of loading text; empty when it loads.
    QString errorOf(const QByteArray& text)
    {
        const auto loaded = Settings::load(write(text));
        const QString* error = std::get_if<QString>(&loaded);
        return error ? *error : QString();
    }
};

TEST_F(SettingsFile, NoFileGivesTheDefaultsOfTheDevelopmentServer)
{
    // An empty path means that no file was asked for, which is not an error, unlike the missing
    // file tested below.
    const auto loaded = Settings::load({});
    ASSERT_TRUE(std::holds_alternative<Settings>(loaded));
    const Settings& s = std::get<Settings>(loaded);
    EXPECT_EQ(s.host, "127.0.0.1");
    EXPECT_EQ(s.port, 8100);
    EXPECT_EQ(s.httpURL, "https://127.0.0.1:8443/domino/fb/");
    EXPECT_EQ(s.filesURL, "http://127.0.0.1:8180");
    EXPECT_EQ(s.screen, QSize(1280, 720));
    EXPECT_TRUE(s.caFile.isEmpty());
}

TEST_F(SettingsFile, KeysLeftOutKeepTheirDefaults)
{
    // Spaces around the key and the value are dropped, and so are both slashes that end filesURL;
    // otherwise the music address built from it would hold extra slashes.
    const auto loaded = Settings::load(write("port = 9100\n"
                                             "screen=1920x1080\n"
                                             "filesURL=https://files.example.org/base//\n"
                                             "GCMSenderId=  sender-7  \n"));
    ASSERT_TRUE(std::holds_alternative<Settings>(loaded)) << std::get<QString>(loaded).toStdString();
    const Settings& s = std::get<Settings>(loaded);
    EXPECT_EQ(s.port, 9100);
    EXPECT_EQ(s.screen, QSize(1920, 1080));
    EXPECT_EQ(s.filesURL, "https://files.example.org/base");
    EXPECT_EQ(s.lobbyMusicURL(), "https://files.example.org/base/domino/assets/sounds/lobby.mp3");
    EXPECT_EQ(s.GCMSenderId, "sender-7");
    EXPECT_EQ(s.host, "127.0.0.1");
}

TEST_F(SettingsFile, ASocialFileThatReadsIsKept)
{
    // TESSELO_SOURCE_DIR must be a string literal, as it is joined to the path at compile time,
    // and the source tree must be there when the test runs.
    const QString social = QStringLiteral(TESSELO_SOURCE_DIR "/devserver/files/social-sample.json");
    const auto loaded = Settings::load(write("socialFile=" + social.toUtf8()));
    ASSERT_TRUE(std::holds_alternative<Settings>(loaded)) << std::get<QString>(loaded).toStdString();
    EXPECT_EQ(std::get<Settings>(loaded).socialFile, social);
}

TEST_F(SettingsFile, FileThatIsNotThereOrNotAFileIsRefused)
{
    const auto missing = Settings::load(dir.filePath("nowhere.ini"));
    ASSERT_TRUE(std::holds_alternative<QString>(missing));
    EXPECT_TRUE(std::get<QString>(missing).contains("does not exist"));
    EXPECT_TRUE(std::holds_alternative<QString>(Settings::load(dir.path())));
}

TEST_F(SettingsFile, EachMalformedValueIsRefusedWithOneLineThatNamesIt)
{
    write("not a certificate", "junk.pem");
    write("{\"profile\": {}}", "social.json");
    // Many values sit close to the accepted form: 0 and 65536 lie just outside the port range of 1
    // to 65535, the signature has 39 hex digits instead of 40, and the last group of the first
    // publisher key has 11 digits instead of 12. A key inside a section is known by its path, so
    // host under [net] is refused as net/host.
    const struct {
        QByteArray text;
        const char* named;
    } cases[] = {
        {"port=eighty", "port"},
        {"port=0", "port"},
        {"port=65536", "port"},
        {"screen=large", "screen"},
        {"screen=1280x", "screen"},
        {"screen=200x100", "screen"},
        {"httpURL=http://127.0.0.1/domino/fb/", "httpURL"},
        {"httpURL=no address", "httpURL"},
        {"filesURL=ftp://127.0.0.1", "filesURL"},
        {"filesURL=", "filesURL"},
        {"caFile=" + dir.filePath("none.pem").toUtf8(), "caFile"},
        {"caFile=" + dir.filePath("junk.pem").toUtf8(), "caFile"},
        {"socialFile=" + dir.filePath("none.json").toUtf8(), "socialFile"},
        {"socialFile=" + dir.filePath("social.json").toUtf8(), "socialFile"},
        {"host=\nhttpURL=", "host"},
        {"colour=red", "colour"},
        {"[net]\nhost=example.org", "net/host"},
        {"adNetworkAAppId=5e1d0c00000000000000000", "adNetworkAAppId"},
        {"adNetworkAAppId=5e1d0c00000000000000000g", "adNetworkAAppId"},
        {"adNetworkASignature=0123456789abcdef0123456789abcdef0123456", "adNetworkASignature"},
        {"adNetworkBPublisherKey=00000000-0000-4000-8000-0000000000b", "adNetworkBPublisherKey"},
        {"adNetworkBPublisherKey=000000000000400080000000000000b1", "adNetworkBPublisherKey"},
        {"attributionToken=Tesselodesk1", "attributionToken"},
        {"attributionToken=tesselodesk", "attributionToken"},
    };
    for (const auto& c : cases) {
        const QString error = errorOf(c.text);
        EXPECT_TRUE(error.contains(QLatin1String(c.named)))
            << c.text.toStdString() << " -> " << error.toStdString();
        EXPECT_FALSE(error.contains(u'\n')) << c.text.toStdString();
    }
}

TEST_F(SettingsFile, TheOutsideNetworksIdsAreReadInTheirFormsAndNeverEchoed)
{
    // Upper and lower case hex digits are both accepted and come back unchanged, while
    // attributionToken loses its outer spaces.
    const auto loaded = Settings::load(write("adNetworkAAppId=ABCDEF0123456789abcdef01\n"
                                             "adNetworkASignature=0123456789ABCDEF0123456789abcdef01234567\n"
                                             "adNetworkBPublisherKey=123e4567-E89b-12d3-a456-426614174000\n"
                                             "attributionToken=  ab12cd34ef56  \n"));
    ASSERT_TRUE(std::holds_alternative<Settings>(loaded)) << std::get<QString>(loaded).toStdString();
    const Settings& s = std::get<Settings>(loaded);
    EXPECT_EQ(s.adNetworkAAppId, "ABCDEF0123456789abcdef01");
    EXPECT_EQ(s.adNetworkBPublisherKey, "123e4567-E89b-12d3-a456-426614174000");
    EXPECT_EQ(s.attributionToken, "ab12cd34ef56");
    // A malformed value may still be someone's secret.
    EXPECT_FALSE(errorOf("attributionToken=Ab12cd34ef56").contains("Ab12cd34ef56"));
}

} // namespace
