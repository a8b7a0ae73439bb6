/*
 * Keeps a key and a self-signed certificate as two PEM files in one folder. `certificateIn` gives
 * back their paths and runs `create` only when one of them is absent, so a pair is reused from run
 * to run. `create` builds and signs in memory, then writes both files through `pem`, while `own`
 * ties an OpenSSL object to its release function and turns null into an exception.
 */
#include "sandbox/server/certificate.h"

#include "sandbox/common.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sv::sandbox {
namespace {

constexpr long day = 24 * 60 * 60;

template <typename T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*release)(T*)) {
    if (!object)
        throw std::runtime_error("cannot make a certificate");
    return {object, release};
}

std::string pem(const std::function<int(BIO*)>& write) {
    const auto buffer = own(BIO_new(BIO_s_mem()), BIO_free_all);
    if (write(buffer.get()) != 1)
        throw std::runtime_error("cannot encode a certificate");
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the text is copied before `buffer` frees it.
    const long size = BIO_get_mem_data(buffer.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

void create(const Certificate& files) {
    const auto key = own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owned = own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * day);
    X509_set_pubkey(certificate, key.get());

    // The serial number is fixed at 1, so the random part is what tells two certificates apart.
    const std::string commonName = "Starvale sandbox " + randomId();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    const auto address =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_add_ext(certificate, address.get(), -1);
    // The signature covers the fields set above; a change after this line would invalidate it.
    X509_sign(certificate, key.get(), EVP_sha256());

    writeFile(files.keyFile, pem([&](BIO* out) {
                  return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
              }));
    writeFile(files.certificateFile, pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }));
}

} // namespace

Certificate certificateIn(const std::filesystem::path& folder) {
    const Certificate files{folder / "certificate.pem", folder / "key.pem"};
    // A new key would not match an old certificate, so one absent file replaces both.
    if (!exists(files.certificateFile) || !exists(files.keyFile))
        create(files);
    return files;
}

} // namespace sv::sandbox
