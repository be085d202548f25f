// Keeping secrets.

#include "platform/desktop/keychain_key_store.h"
#include "support/test_device.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Seals a secret and unseals it again with a key kept in the data folder, where successive
// TestDevices on one folder play successive runs of the app. Unlocked has to come first, since
// sealing before it throws; it drains the main queue, through which the store reports that it is
// ready. The last test gives a keychain store no secret service and expects the key in the same
// file.
KeyStore& Unlocked(TestDevice& device)
{
    bool ready = false;
    device.KeyStore.Unlock([&ready] { ready = true; });
    device.MainQueue.Drain();
    EXPECT_TRUE(ready);
    return device.KeyStore;
}

TEST(KeyStoreTest, ASecretComesBackOnlyWholeAndUnderItsOwnKey)
{
    const TempFolder folder;
    std::string sealed;
    {
        TestDevice device({.DataFolder = folder.Path});
        EXPECT_THROW(device.KeyStore.Seal("secret"), std::logic_error);
        sealed = Unlocked(device).Seal("secret");
        EXPECT_NE(device.KeyStore.Seal("secret"), sealed);
    }
    EXPECT_EQ(fs::status(folder.Path / "storage.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    {
        TestDevice restarted({.DataFolder = folder.Path});
        const KeyStore& store = Unlocked(restarted);
        EXPECT_EQ(store.Unseal(sealed), "secret");

        std::string flipped = sealed;
        // Picks a letter other than the present one, so the text is sure to change.
        flipped[50] = flipped[50] == 'A' ? 'B' : 'A';
        for (const std::string& damaged : {flipped, sealed.substr(0, 20), sealed + "!", std::string("secret")})
            EXPECT_EQ(store.Unseal(damaged), std::nullopt) << damaged;
    }
    // With an unusable key file the store still unlocks, but what the old key sealed is lost.
    folder.Put("storage.key", "too short");
    TestDevice rekeyed({.DataFolder = folder.Path});
    EXPECT_EQ(Unlocked(rekeyed).Unseal(sealed), std::nullopt);
}

bool FallsBackToTheKeyFile()
{
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    TestDevice device;
    KeychainKeyStore store;
    bool ready = false;
    store.Unlock([&ready] { ready = true; });
    while (!ready) {
        QCoreApplication::processEvents();
        device.MainQueue.Drain();
    }
    // The device's own store can unseal this only if it finds the key that the keychain store left
    // in the folder.
    return Unlocked(device).Unseal(store.Seal("secret")) == "secret";
}

TEST(KeyStoreTest, WithNoSecretServiceTheKeyGoesToAFile)
{
    // In a new process, which cannot have reached the developer's own secret service.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(::_exit(FallsBackToTheKeyFile() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Platform
