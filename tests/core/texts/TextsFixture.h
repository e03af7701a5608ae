#pragma once

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/texts/SLocals.h"
#include "support/TestClient.h"

#include <string>

/// A client with its texts service, a file host in the test's hands and a languages
/// list of three languages ready to be served.
class Texts : public ::testing::Test {
protected:
    static constexpr auto files = "http://127.0.0.1:8180/locale/";

    static QString address(const char* name) { return QString::fromLatin1(files) + QLatin1String(name); }

    static QByteArray threeLanguages()
    {
        return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<languages>
    <locale id="en_US" name="English" xml="%1en_US.xml"/>
    <note id="xx_XX" name="Not a language" xml="%1xx_XX.xml"/>
    <locale id="ru_RU" name="Русский" xml="%1ru_RU.xml"/>
    <locale id="fr_FR" name="Français" xml="%1fr_FR.xml"/>
</languages>)")
            .arg(QLatin1String(files))
            .toUtf8();
    }

    /// The address with the cache-defeating time that a request sent now carries.
    QString withTimeNow(const QString& address)
    {
        return address + QStringLiteral("?time=") + QString::number(client.clock().wallMs());
    }

    void loadList(const QByteArray& body = threeLanguages())
    {
        texts.loadLocals(address("locals.xml"));
        ASSERT_EQ(client.http().serve(address("locals.xml"), body), 1);
    }

    /// Chooses a language and answers its file request with body.
    void applyFile(const char* id, const QByteArray& body)
    {
        texts.setSelectedId(QString::fromLatin1(id));
        ASSERT_EQ(client.http().serve(address(id), body), 1);
    }

    void connect()
    {
        SSocketHTTP::getInstance().connectAndAuth({}, "127.0.0.1", 8100);
        client.acceptLogin(7);
        client.clearSent();
    }

    /// Readable in failure messages, unlike a QString.
    std::string text(const char* key) const { return texts.text(key).toStdString(); }
    std::string storedLocale() const
    {
        return SGlobal::getInstance().soLocal().value("localeId").toString().toStdString();
    }

    TestClient client;
    SLocals& texts = SLocals::getInstance();
};
