#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <optional>

namespace devserver {

/// The server's TLS identity: a self-signed certificate for 127.0.0.1 and localhost
/// and its private key, made once and kept in the data folder (the key readable by
/// its owner only), so that a client can trust the same certificate run after run.
struct TlsIdentity {
    static constexpr auto certificateFile = "certificate.pem";
    static constexpr auto keyFile = "key.pem";
    static constexpr int validDays = 825;

    QSslCertificate certificate;
    QSslKey key;
    QString certificatePath;

    /// The kept identity when it is whole, matching and not about to expire; otherwise
    /// a new one, written over it. The error says what failed.
    static std::optional<TlsIdentity> loadOrMake(const QString& dataDir, QString& error);
};

} // namespace devserver
