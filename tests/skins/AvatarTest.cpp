/*
 * Checks that the avatar widgets show a picture fetched over http inside their frame, and the bare
 * frame for anything else. A widget's source passes through RoundPicture::address, which yields an
 * empty address for what may not be fetched. The test client holds the request until serve answers
 * it; the bytes are then decoded and the picture becomes ready. The fixture collects the engine's
 * warnings, so tests can also demand that failures stay silent.
 */
#include "SkinHarness.h"

#include "skins/avatars/RoundPicture.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0xFF, 0xC5, 0x33));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class Avatars : public SkinHarness {
protected:
    QStringList warnings;

    Avatars()
    {
        // The warnings go into the list below and not to the error output, so a test can check
        // that there were none.
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& w : list)
                warnings.append(w.toString());
        });
    }

    static RoundPicture* pictureOf(QQuickItem* avatar)
    {
        return avatar->property("image").value<RoundPicture*>();
    }

    int fetchesOf(const QString& prefix) const
    {
        int n = 0;
        // The cast is there because this method is const while the client is reached through a
        // call that changes nothing here. Each match adds one, as the bool counts as 0 or 1.
        for (const QUrl& url : const_cast<Avatars*>(this)->client.http().requested)
            n += url.toString().startsWith(prefix);
        return n;
    }
};

TEST(RoundPicture, OnlyAbsoluteHttpAddressesAreFetched)
{
    // Text and QUrl values are both taken, and scheme and host come back in lower case. An http
    // scheme without a host is refused like a local path, and a number is no address at all.
    const struct {
        QVariant source;
        const char* fetched;
    } cases[] = {
        {QString("http://pics.test/a.png"), "http://pics.test/a.png"},
        {QString("https://pics.test/b.png?size=large"), "https://pics.test/b.png?size=large"},
        {QString("HTTPS://Pics.Test/c.png"), "https://pics.test/c.png"},
        {QUrl("https://pics.test/d.png"), "https://pics.test/d.png"},
        {QString(), ""},
        {QString("file:///etc/passwd"), ""},
        {QString("/etc/passwd"), ""},
        {QString("qrc:/fonts/Roboto-Black.ttf"), ""},
        {QString("image://art/MCFB"), ""},
        {QString("data:image/png;base64,iVBORw0KGgo="), ""},
        {QString("ftp://pics.test/a.png"), ""},
        {QString("//pics.test/a.png"), ""},
        {QString("http://"), ""},
        {QString("http:///a.png"), ""},
        {QString("javascript:alert(1)"), ""},
        {QVariant(42), ""},
        {QVariant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundPicture::address(c.source).toString(), c.fetched) << c.source.toString().toStdString();
}

TEST(RoundPicture, DecodesPicturesAndRefusesWhatIsNoneOrTooLarge)
{
    EXPECT_EQ(RoundPicture::decode(png({40, 30})).size(), QSize(40, 30));
    EXPECT_TRUE(RoundPicture::decode({}).isNull());
    EXPECT_TRUE(RoundPicture::decode("<html>not found</html>").isNull());
    // One side a single pixel over the limit is enough for a refusal, however small the other side
    // is.
    EXPECT_TRUE(RoundPicture::decode(png({RoundPicture::maxSide + 1, 1})).isNull());
    // The first 60 bytes still hold the PNG signature and the header with the size, so the picture
    // looks valid until its data ends too early.
    EXPECT_TRUE(RoundPicture::decode(png({40, 30}).left(60)).isNull()) << "a cut-off picture";
}

TEST_F(Avatars, PictureAtAnHttpAddressShowsInsideTheFrame)
{
    for (const char* widget : {"GAvatar", "GAvatarBlue", "GUserInfoAvatar", "GAvatarGreen"}) {
        auto avatar = make(QString("%1 { source: 'https://pics.test/%1.png' }").arg(widget));
        ASSERT_TRUE(avatar) << widget;
        RoundPicture* picture = pictureOf(avatar.get());
        ASSERT_TRUE(picture) << widget;
        EXPECT_FALSE(picture->ready());
        // The number returned is the count of requests answered. One per widget shows that each
        // asks once and that none of the widgets before left a request open.
        EXPECT_EQ(client.http().serve("https://pics.test/", png({64, 64})), 1) << widget;
        EXPECT_TRUE(picture->ready()) << widget;
        EXPECT_EQ(shownArt(avatar.get()).size(), 1) << widget << ": the frame";
        // The picture lies within the frame's circle, wherever the frame is shown.
        const QRectF frame(0, 0, avatar->width(), avatar->height());
        EXPECT_TRUE(frame.contains(QRectF(picture->position(), picture->size()))) << widget;
        // The picture's centre lies slightly left of the middle, at 0.49 of the width. For a frame
        // 100 wide, anything from 48 to 50 passes.
        EXPECT_NEAR(picture->x() + picture->width() / 2, avatar->width() * 0.49, avatar->width() * 0.01)
            << widget;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(Avatars, AnythingButAFetchedPictureLeavesTheFrameAloneSilently)
{
    auto avatar = make("GAvatar {}");
    ASSERT_TRUE(avatar);
    RoundPicture* picture = pictureOf(avatar.get());
    ASSERT_TRUE(picture);
    // The count is taken before the local sources are tried, so the comparison after the loop
    // shows that none of them caused a request.
    const int before = int(client.http().requested.size());
    for (const char* local : {"", "file:///etc/hosts", "qrc:/art/MCFB.svg", "image://art/MCFB"}) {
        avatar->setProperty("source", local);
        EXPECT_FALSE(picture->ready()) << local;
    }
    EXPECT_EQ(int(client.http().requested.size()), before) << "nothing local is fetched";

    // Three ways to fail after a real request follow: a transport error, a security error, and an
    // answer that arrives well but holds no picture.
    avatar->setProperty("source", "https://pics.test/missing.png");
    EXPECT_EQ(client.http().serve("https://pics.test/", {}, HttpReply::Status::IoError), 1);
    EXPECT_FALSE(picture->ready());
    avatar->setProperty("source", "https://pics.test/forged.png");
    EXPECT_EQ(client.http().serve("https://pics.test/", {}, HttpReply::Status::SecurityError), 1);
    EXPECT_FALSE(picture->ready());
    avatar->setProperty("source", "https://pics.test/page.png");
    EXPECT_EQ(client.http().serve("https://pics.test/", "<html>moved</html>"), 1);
    EXPECT_FALSE(picture->ready());
    // The frame's own art must be the one piece still shown.
    EXPECT_EQ(shownArt(avatar.get()), QStringList{"MCAvatarBg"});
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(Avatars, NewAddressReplacesThePictureAndALateAnswerForTheOldOneIsDropped)
{
    auto avatar = make("GAvatar { source: 'https://pics.test/first.png' }");
    ASSERT_TRUE(avatar);
    RoundPicture* picture = pictureOf(avatar.get());
    ASSERT_TRUE(picture);
    client.http().serve("https://pics.test/first.png", png({32, 32}));
    ASSERT_TRUE(picture->ready());

    avatar->setProperty("source", "https://pics.test/second.png");
    EXPECT_FALSE(picture->ready()) << "the former picture goes at once";
    avatar->setProperty("source", "https://pics.test/third.png");
    // The source has moved on to the third address, so this answer must not become the picture
    // although its bytes decode well.
    client.http().serve("https://pics.test/second.png", png({32, 32}));
    EXPECT_FALSE(picture->ready()) << "an answer for a former address";
    client.http().serve("https://pics.test/third.png", png({32, 32}));
    EXPECT_TRUE(picture->ready());
    EXPECT_EQ(fetchesOf("https://pics.test/third.png"), 1) << "every widget fetches for itself, once";
}

TEST_F(Avatars, GreenAvatarStaysReadyOnceAPictureHasShown)
{
    // The widget's own ready property is not the picture's ready(): it rises with the first
    // picture shown and then stays, which the steps below check from both sides.
    auto avatar = make("GAvatarGreen { source: 'https://pics.test/top.png' }");
    ASSERT_TRUE(avatar);
    EXPECT_FALSE(avatar->property("ready").toBool());
    EXPECT_TRUE(avatar->property("cache").toBool());
    client.http().serve("https://pics.test/", {}, HttpReply::Status::IoError);
    EXPECT_FALSE(avatar->property("ready").toBool()) << "a failure is not ready";

    avatar->setProperty("source", "https://pics.test/top2.png");
    client.http().serve("https://pics.test/", png({16, 16}));
    EXPECT_TRUE(avatar->property("ready").toBool());
    // Clearing the source takes the picture away, so the picture is no longer ready while the
    // widget still is.
    avatar->setProperty("source", "");
    EXPECT_FALSE(pictureOf(avatar.get())->ready());
    EXPECT_TRUE(avatar->property("ready").toBool()) << "nothing sets it back";
    // A failed fetch after a success must not lower the property either, unlike the failure at the
    // start, before any picture had come.
    avatar->setProperty("source", "https://pics.test/missing.png");
    client.http().serve("https://pics.test/", {}, HttpReply::Status::IoError);
    EXPECT_TRUE(avatar->property("ready").toBool());
}

} // namespace
