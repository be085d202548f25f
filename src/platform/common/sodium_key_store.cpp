/*
 * Encrypts secrets into text and back with libsodium's secretbox, under one key held in memory.
 * Unlock has to finish before Seal or Unseal, which throw without a key. It gets the key through
 * FetchKey, which leads to UseKey, and the callbacks that gather meanwhile are then posted to the
 * main queue.
 */
#include "platform/common/sodium_key_store.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/data/encoding.h"
#include "platform/storage.h"

#include <sodium.h>

#include <utility>

namespace Platform {
namespace {

constexpr const char* KeyFile = "storage.key";
constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES;
// What a box adds to its secret: 24 bytes of nonce and 16 of authentication tag, so a secret of 10
// bytes makes a box of 50 before Base64.
constexpr size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Empty when there is none to be had.
std::string ReadKeyFile()
{
    std::string key;
    RunGuarded([&key] { key = Storage::Current().Read(KeyFile).value_or(""); });
    return key;
}

} // namespace

void SodiumKeyStore::Unlock(std::function<void()> onReady)
{
    if (!Key_.empty())
        return MainQueue::Current().Post(std::move(onReady));
    if (sodium_init() < 0)
        throw std::runtime_error("The cipher library could not start");

    // The callback joins the list before the fetch, which may reach UseKey at once. Later callers
    // find the list occupied and wait for the same key.
    Waiting_.push_back(std::move(onReady));
    if (Waiting_.size() == 1)
        FetchKey();
}

void SodiumKeyStore::UseKey(std::string key)
{
    Key_ = std::move(key);
    for (auto& onReady : std::exchange(Waiting_, {}))
        MainQueue::Current().Post(std::move(onReady));
}

void SodiumKeyStore::UseKeyFile()
{
    std::string key = ReadKeyFile();
    // A new key replaces a file of the wrong length, and what was sealed under an earlier key then
    // no longer opens.
    if (!IsKey(key)) {
        key = NewKey();
        Storage::Current().Write(KeyFile, key);
    }
    UseKey(std::move(key));
}

bool SodiumKeyStore::HasKeyFile()
{
    return IsKey(ReadKeyFile());
}

std::string SodiumKeyStore::NewKey()
{
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    return key;
}

bool SodiumKeyStore::IsKey(std::string_view bytes)
{
    return bytes.size() == crypto_secretbox_KEYBYTES;
}

const unsigned char* SodiumKeyStore::Key() const
{
    if (Key_.empty())
        throw std::logic_error("The key store is locked");
    return Bytes(Key_);
}

// A box is a random nonce followed by the authenticated cipher text.
std::string SodiumKeyStore::Seal(std::string_view secret) const
{
    const unsigned char* key = Key();
    std::string box(Overhead + secret.size(), '\0');
    randombytes_buf(box.data(), NonceSize);
    crypto_secretbox_easy(Bytes(box) + NonceSize, Bytes(secret), secret.size(), Bytes(box), key);
    return std::string(SealedPrefix) + ToBase64(box);
}

std::optional<std::string> SodiumKeyStore::Unseal(std::string_view sealed) const
{
    const unsigned char* key = Key();
    if (!sealed.starts_with(SealedPrefix))
        return std::nullopt;
    const std::string box = FromBase64(sealed.substr(SealedPrefix.size())).value_or("");
    // Without this check the subtraction below would wrap around to a huge size.
    if (box.size() < Overhead)
        return std::nullopt;

    std::string secret(box.size() - Overhead, '\0');
    if (crypto_secretbox_open_easy(Bytes(secret), Bytes(box) + NonceSize, box.size() - NonceSize, Bytes(box), key) != 0)
        return std::nullopt;
    return secret;
}

} // namespace Platform
