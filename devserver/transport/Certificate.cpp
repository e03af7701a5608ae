/*
 * Loads a PEM certificate and key from the data folder and, when the pair fails its check,
 * generates a fresh P-256 pair and writes both files. loadOrMake drives the helpers: readFile
 * turns a failed open into empty bytes, usable rejects those along with mismatched or expiring
 * pairs, make fills both buffers, and writeFile stores them. OpenSSL does the checking and
 * generating, and Qt's TLS types are then built from the same PEM text. Nothing carries over
 * between calls except the two files.
 */
#include "transport/Certificate.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace devserver {

namespace {

constexpr long secondsPerDay = 24 * 60 * 60;
/// A kept certificate this close to its end is replaced.
constexpr int renewDays = 7;
/// Covers a clock set slightly behind the one that made the certificate.
constexpr long backdateSeconds = 60 * 60;
constexpr int serialBytes = 16;

template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSaveFile writes to a temporary file and renames it over path in commit. After a failed or short
// write commit is skipped and the earlier file stays as it was.
bool writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Narrowed before the first byte is written.
    out.setPermissions(permissions);
    return out.write(bytes) == bytes.size() && out.commit();
}

// The pointer leads into the BIO's own buffer, so the bytes are copied out before the BIO is
// freed.
QByteArray drain(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, size);
}

bool addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate. The key identifier hash is computed from the
    // subject's public key, so make sets the key before adding extensions.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

/// True when the two PEM texts are a certificate that is valid for a while yet and
/// the private key that belongs to it.
bool usable(const QByteArray& certPem, const QByteArray& keyPem)
{
    Bio certBio(BIO_new_mem_buf(certPem.constData(), int(certPem.size())));
    Bio keyBio(BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())));
    Cert cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    Key key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    // Only EC keys pass, since loadOrMake later parses the PEM as QSsl::Ec.
    if (!cert || !key || EVP_PKEY_id(key.get()) != EVP_PKEY_EC
        || X509_check_private_key(cert.get(), key.get()) != 1)
        return false;
    // With 7 days, a certificate that has 6 left is refused and one that has 8 passes.
    // X509_cmp_time returns 0 for a time it cannot read, which fails both tests.
    time_t soon = time(nullptr) + renewDays * secondsPerDay;
    return X509_cmp_time(X509_get0_notAfter(cert.get()), &soon) > 0
        && X509_cmp_current_time(X509_get0_notBefore(cert.get())) < 0;
}

bool make(QByteArray& certPem, QByteArray& keyPem)
{
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert)
        return false;
    unsigned char serial[serialBytes];
    if (RAND_bytes(serial, serialBytes) != 1)
        return false;
    serial[0] &= 0x7f; // a positive serial number
    BIGNUM* number = BN_bin2bn(serial, serialBytes, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    if (!serialSet)
        return false;
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -backdateSeconds);
    // 825 days come to 71,280,000 seconds, counted from now and not from the backdated start.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), TlsIdentity::validDays * secondsPerDay);
    X509_set_pubkey(cert.get(), key.get());
    // This is the certificate's own name object, so the entry added below lands in the certificate
    // without a set call.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tesselo-devserver"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    if (!addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE")
        || !addExtension(cert.get(), NID_ext_key_usage, "serverAuth")
        || !addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")
        || !addExtension(cert.get(), NID_subject_key_identifier, "hash"))
        return false;
    // The signature covers the fields set above, so it has to come last.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        return false;

    Bio certOut(BIO_new(BIO_s_mem()));
    Bio keyOut(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_X509(certOut.get(), cert.get()) != 1
        || PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return false;
    certPem = drain(certOut.get());
    keyPem = drain(keyOut.get());
    return true;
}

} // namespace

std::optional<TlsIdentity> TlsIdentity::loadOrMake(const QString& dataDir, QString& error)
{
    QDir dir(dataDir);
    if (!dir.exists()) {
        if (!QDir().mkpath(dataDir)) {
            error = QStringLiteral("cannot make the data folder %1").arg(dataDir);
            return std::nullopt;
        }
        QFile::setPermissions(
            dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString certPath = dir.absoluteFilePath(QString::fromLatin1(certificateFile));
    const QString keyPath = dir.absoluteFilePath(QString::fromLatin1(keyFile));
    QByteArray certPem = readFile(certPath);
    QByteArray keyPem = readFile(keyPath);
    if (!usable(certPem, keyPem)) {
        if (!make(certPem, keyPem)) {
            error = QStringLiteral("cannot make a certificate");
            return std::nullopt;
        }
        // The key goes first. If the certificate then fails to write, the new key lies beside the
        // old certificate, and the next run finds the mismatch and makes a new pair.
        if (!writeFile(keyPath, keyPem, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || !writeFile(certPath, certPem,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::ReadOther)) {
            error = QStringLiteral("cannot write the certificate into %1").arg(dataDir);
            return std::nullopt;
        }
        qInfo("made a new certificate in %s", qPrintable(dataDir));
    }
    TlsIdentity identity;
    identity.certificate = QSslCertificate(certPem, QSsl::Pem);
    identity.key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);
    identity.certificatePath = certPath;
    if (identity.certificate.isNull() || identity.key.isNull()) {
        error = QStringLiteral("the TLS backend cannot read the certificate");
        return std::nullopt;
    }
    return identity;
}

} // namespace devserver
