/*
 * Runs sign-in against a real system keychain, to show that a member is remembered across
 * restarts, even offline, and forgotten on sign-out or when the service revokes the sign-in. A
 * private message bus and keyring are started first, and their address goes into the environment
 * before the keychain is made. The test then reads the stored entry directly, beside what the
 * session reports.
 */
#include "account_journey.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace sv::test {
namespace {

/// GNOME's keychain on a message bus of its own, with its files under the test's home folder.
/// It lasts as long as the application object: the keychain's library ends a process that loses its bus.
class PrivateKeyring : public QObject {
public:
    // The static makes a second call do nothing. The object is not leaked: its parent, the
    // application object, deletes it.
    static void start() { [[maybe_unused]] static const auto* const keyring = new PrivateKeyring; }

private:
    PrivateKeyring() : QObject(QCoreApplication::instance()) {
        // Runs in the child before the daemon's program starts, and asks the kernel to send
        // SIGTERM if the test process dies. Without it a crashed test would leave both daemons
        // running.
        for (QProcess* process : {&bus_, &keyring_})
            process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!bus_.waitForReadyRead())
            throw std::runtime_error("dbus-daemon did not start. Run scripts/install-packages --check.");
        // This has to come before the keyring starts, since child processes inherit the
        // environment as it is at that moment.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");

        keyring_.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        // The daemon reads the unlocking password from its standard input up to the end, so the
        // channel must be closed before it can go on.
        keyring_.write("login");
        keyring_.closeWriteChannel();
        // Asked any earlier, the bus would start a second, locked keyring.
        const auto isServing = [] {
            // NameHasOwner only asks whether the name is taken; it does not make the bus start a
            // service for it.
            QProcess ask;
            ask.start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                    "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
            return ask.waitForFinished() && ask.readAll().contains("true");
        };
        if (!waitUntil(isServing))
            throw std::runtime_error("gnome-keyring did not start. Run scripts/install-packages --check.");
    }

    ~PrivateKeyring() override {
        // The keyring stops first, while the bus it is connected to is still there.
        for (QProcess* process : {&keyring_, &bus_}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    QProcess bus_;
    QProcess keyring_;
};

using RealKeychain = AccountJourney;

TEST_F(RealKeychain, KeepsTheMemberUntilSignOutOrRevocation) {
    PrivateKeyring::start();
    // Replaces the journey's keychain before signing in, so that the sign-in is written to the
    // real one.
    machine.platform.keychain = makeSystemKeychain();
    const auto kept = [&] {
        return await(machine.platform.keychain->read("sign-in:" + settings.firebase.projectId));
    };
    const QString memberId = sandbox.seededMember().uid.c_str();

    signIn();
    ASSERT_TRUE(kept());
    // With the service stopped, the member's id can only come from what was kept on the computer.
    sandbox.stop();
    restart();
    EXPECT_EQ(session().memberId(), memberId) << "Also offline.";
    sandbox.start();
    signOut();
    EXPECT_FALSE(kept());
    restart();
    EXPECT_EQ(session().memberId(), "");

    signIn();
    ASSERT_TRUE(kept());
    // The entry is still in the keychain at this restart. The program learns of the revocation
    // from the service, so the member's id may empty a little later and is waited for.
    revokeSignIns(sandbox, memberId);
    restart();
    ASSERT_EVENTUALLY(session().memberId().isEmpty());
    awaitShell();
    EXPECT_FALSE(kept());
}

} // namespace
} // namespace sv::test
