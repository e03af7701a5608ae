#pragma once

#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QSslCertificate>

/// Http over Qt's network access, trusting the system's authorities and, when given,
/// one more certificate.
class NetHttp : public Http {
    Q_OBJECT
public:
    explicit NetHttp(const QList<QSslCertificate>& extraTrusted = {}, QObject* parent = nullptr);

    void get(const QUrl& url, const QObject* owner, Done done) override;
    void post(const QUrl& url, const QByteArray& body, const Headers& headers, const QObject* owner,
        Done done) override;

private:
    void watch(QNetworkReply* reply, const QObject* owner, Done done);
    QNetworkRequest request(const QUrl& url, const Headers& headers) const;

    QNetworkAccessManager manager_;
    QSslConfiguration ssl_;
};
