/*
 * Gets the key through asynchronous secret-service jobs. A fetch that finds no entry goes on to
 * store a new key, and a finished job that yields no usable key ends at the key file.
 */
#include "platform/desktop/keychain_key_store.h"

#include <qt6keychain/keychain.h>

namespace Platform {
namespace {

/// A job deletes itself when it has finished.
template <typename Job>
Job* NewJob()
{
    auto* job = new Job("Ploventa");
    job->setKey("storage-key");
    return job;
}

} // namespace

KeychainKeyStore::KeychainKeyStore() : Listener_(std::make_unique<QObject>()) {}

KeychainKeyStore::~KeychainKeyStore() = default;

void KeychainKeyStore::FetchKey()
{
    // What was sealed while no secret service ran must stay readable when one appears.
    if (HasKeyFile())
        return UseKeyFile();

    auto* job = NewJob<QKeychain::ReadPasswordJob>();
    // Destroying the listener disconnects this lambda, so a job that finishes late cannot call
    // into a destroyed store.
    QObject::connect(job, &QKeychain::Job::finished, Listener_.get(), [this, job] {
        // Only a missing entry leads to a new key. An entry that fails IsKey goes to the file
        // instead and is not overwritten.
        std::string key = job->binaryData().toStdString();
        if (IsKey(key))
            UseKey(std::move(key));
        else if (job->error() == QKeychain::EntryNotFound)
            StoreNewKey();
        else
            UseKeyFile();
    });
    job->start();
}

void KeychainKeyStore::StoreNewKey()
{
    const std::string key = NewKey();
    auto* job = NewJob<QKeychain::WritePasswordJob>();
    job->setBinaryData(QByteArray::fromStdString(key));
    // The key is used only once its write has succeeded, since a later run could not fetch it
    // otherwise.
    QObject::connect(job, &QKeychain::Job::finished, Listener_.get(), [this, job, key] {
        if (job->error() == QKeychain::NoError)
            UseKey(key);
        else
            UseKeyFile();
    });
    job->start();
}

} // namespace Platform
