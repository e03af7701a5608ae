/*
 * Starts a development server over a temporary folder tree and asks its file host for paths by
 * plain HTTP. The fixture lays out the files before the server starts, and each test then sends
 * requests to the port the server reports. Together they check content types, the address filled
 * into the languages list, the refusal of paths that lead outside the two folders, and the refusal
 * of a method other than GET.
 */
#include "DevServer.h"
#include "Wire.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    // Opening a QFile does not create missing folders, so the parents are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A server whose file host serves a small folder of files and one of assets, with a
/// secret beside them that must stay out of reach.
class FileHost : public ::testing::Test {
protected:
    // Declared first because the two paths below are built from it. Members are destroyed in
    // reverse order, so the server goes before its folder is deleted.
    QTemporaryDir root;
    QString files = root.filePath("files");
    QString assets = root.filePath("assets");
    std::unique_ptr<DevServer> server;

    void SetUp() override
    {
        write(files + "/tesselo.png", "png bytes");
        write(files + "/domino/assetsm/locale/locals.xml", R"(<locale xml="{{files}}/domino/en.xml"/>)");
        write(assets + "/sounds/lobby.mp3", "mp3 bytes");
        write(root.filePath("secret.txt"), "secret");
        // The link's own path lies inside the served folder, so a check of the path's text alone
        // would let it through.
        QFile::link(root.filePath("secret.txt"), files + "/link.txt");
        server = std::make_unique<DevServer>(QStringList{"--files", files, "--assets", assets});
        ASSERT_TRUE(server->started()) << server->log().toStdString();
    }
};

TEST_F(FileHost, ServesFilesAndAssetsWithTheirTypes)
{
    struct Case {
        QByteArray target;
        QByteArray type;
        QByteArray body;
    };
    // The query takes no part in finding the file. The last target maps to sounds/lobby.mp3 in the
    // assets folder, not to anything under files.
    const Case cases[] = {
        {"/tesselo.png", "image/png", "png bytes"},
        {"/tesselo.png?v=2", "image/png", "png bytes"},
        {"/domino/assets/sounds/lobby.mp3", "audio/mpeg", "mp3 bytes"},
    };
    for (const Case& c : cases) {
        const RawResponse response = get(server->filesPort(), c.target);
        EXPECT_EQ(response.status, 200) << c.target.constData();
        EXPECT_EQ(response.headers.value("content-type"), c.type) << c.target.constData();
        EXPECT_EQ(response.body, c.body) << c.target.constData();
    }
}

TEST_F(FileHost, TheLanguagesListNamesTheHostItCameFrom)
{
    const RawResponse response = get(server->filesPort(), "/domino/assetsm/locale/locals.xml");
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.headers.value("content-type").startsWith("application/xml"));
    // The {{files}} mark in the stored file must come back as the address with the port in use.
    EXPECT_EQ(response.body,
        QByteArray(R"(<locale xml="http://127.0.0.1:)") + QByteArray::number(server->filesPort())
            + R"(/domino/en.xml"/>)");
}

TEST_F(FileHost, NothingOutsideItsFoldersIsServed)
{
    // Here %2e stands for a dot, %2f for a slash and %5c for a backslash. The last two targets are
    // a folder and the root, which give 404 and no listing.
    const QByteArray targets[] = {
        "/../secret.txt",
        "/%2e%2e/secret.txt",
        "/domino/assets/../../../secret.txt",
        "/domino/assets/%2E%2E/%2e%2e/secret.txt",
        "/domino/assets/..%2f..%2fsecret.txt",
        "/link.txt",
        "/..%5csecret.txt",
        "/missing.png",
        "/domino",
        "/",
    };
    for (const QByteArray& target : targets) {
        const RawResponse response = get(server->filesPort(), target);
        EXPECT_EQ(response.status, 404) << target.constData();
        // Several targets contain this word themselves, so a 404 body that repeated the path would
        // fail as well.
        EXPECT_FALSE(response.body.contains("secret")) << target.constData();
    }
}

TEST_F(FileHost, OnlyGetIsServed)
{
    const RawResponse response = exchange(
        server->filesPort(), "POST /tesselo.png HTTP/1.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(response.status, 405);
    EXPECT_EQ(response.headers.value("allow"), "GET");
}

} // namespace
