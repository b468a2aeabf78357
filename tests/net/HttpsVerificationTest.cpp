/*
 * Checks that HttpRequest refuses an HTTPS server whose certificate nobody vouches for. The test
 * writes a self-signed certificate and key to a scratch folder, serves a song with them from a
 * second thread, and expects the request to end with a certificate error and no body bytes.
 */
#include "engine/net/HttpRequest.h"
#include "tests/net/PollUntil.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <thread>

namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath)
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so the dates cannot be the reason for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject makes it self-issued. Signing comes after all fields are set,
    // because the signature covers them.
    X509_set_issuer_name(cert, name);
    bool ok = key && X509_sign(cert, key, EVP_sha256()) > 0;
    FILE* certFile = std::fopen(certPath.c_str(), "w");
    FILE* keyFile = std::fopen(keyPath.c_str(), "w");
    // The chain stops at the first failure, so a null file never reaches a PEM writer. Without a
    // cipher the key is stored unencrypted and loads without a passphrase.
    ok = ok && certFile && keyFile && PEM_write_X509(certFile, cert) &&
         PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

} // namespace

TEST(HttpsVerification, AServerWithAnUntrustedCertificateIsRefused)
{
    const std::string dir = zs_test::ScratchDir();
    ASSERT_TRUE(WriteSelfSignedCertificate(dir + "/cert.pem", dir + "/key.pem"));
    httplib::SSLServer server((dir + "/cert.pem").c_str(), (dir + "/key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/zestrolla/s1.mp3",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("secret song", "audio/mpeg"); });
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known when the URL is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });

    auto request = engine::HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/zestrolla/s1.mp3");
    // Kept in a variable, not asserted: an early return would destroy a thread that is still
    // joinable, which ends the process.
    const bool done = zs_test::PollUntil([&] { return request->isDone(); });
    server.stop();
    serving.join();

    ASSERT_TRUE(done);
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(request->downloadedBytes(), 0u);
}
