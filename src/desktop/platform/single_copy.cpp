// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/single_copy.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include <QCryptographicHash>
#include <QMessageBox>
#include <QSocketNotifier>

#include "desktop/platform/display_name.h"
#include "desktop/platform/program_identity.h"

namespace pimo::desktop {

namespace {

// Room for an abstract name, less the leading zero byte that marks it as one.
constexpr qsizetype kLongestName = 107;
// What the running copy writes back once it has been asked to come to the front.
constexpr char kAnswer = '!';

// A socket descriptor closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return descriptor_; }
    [[nodiscard]] int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// The abstract address of `name`: a zero byte, then the name's bytes, no terminator.
struct AbstractAddress {
    sockaddr_un address{};
    socklen_t length = 0;

    explicit AbstractAddress(const QString& name)
    {
        const QByteArray bytes = name.toUtf8().left(kLongestName);
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, bytes.constData(),
                    static_cast<std::size_t>(bytes.size()));
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    }
    [[nodiscard]] const sockaddr* generic() const
    {
        return reinterpret_cast<const sockaddr*>(&address);
    }
};

// The process at the other end of a local socket runs as this program's user.
bool peerIsThisUser(int descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

// Connects to the copy that holds the name and waits for its answer.
SingleCopy::Found askToComeToFront(const AbstractAddress& address,
                                   std::chrono::milliseconds answerTime)
{
    // Not blocking: a stopped copy whose queue of connections is full would
    // hold a blocking connect for ever.
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        return SingleCopy::Found::None;
    }
    if (connect(socket.get(), address.generic(), address.length) != 0) {
        return errno == EAGAIN ? SingleCopy::Found::Silent : SingleCopy::Found::None;
    }
    if (!peerIsThisUser(socket.get())) {
        return SingleCopy::Found::None;
    }
    pollfd answer{.fd = socket.get(), .events = POLLIN, .revents = 0};
    char byte = 0;
    const bool answered = poll(&answer, 1, static_cast<int>(answerTime.count())) == 1 &&
                          read(socket.get(), &byte, 1) == 1 && byte == kAnswer;
    return answered ? SingleCopy::Found::Answered : SingleCopy::Found::Silent;
}

}  // namespace

QString copyName(uid_t user, QStringView platform, const DisplayEnvironment& environment)
{
    QString display;
    if (platform == u"xcb") {
        display = QString::fromStdString(serverOfDisplay(environment.display));
    } else if (platform == u"wayland") {
        display =
            environment.waylandDisplay.empty()
                ? QStringLiteral("wayland-0")
                : QString::fromUtf8(environment.waylandDisplay.data(),
                                    static_cast<qsizetype>(environment.waylandDisplay.size()));
    } else {
        return {};
    }
    const QString prefix = QStringLiteral("%1-%2-%3-").arg(applicationId()).arg(user).arg(platform);
    if (prefix.toUtf8().size() + display.toUtf8().size() > kLongestName) {
        display = QString::fromLatin1(
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    return prefix + display;
}

QString copyName(QStringView platform, const DisplayEnvironment& environment)
{
    return copyName(geteuid(), platform, environment);
}

SingleCopy::SingleCopy(const QString& name, std::chrono::milliseconds answerTime)
{
    if (name.isEmpty()) {
        return;
    }
    const AbstractAddress address(name);
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        return;
    }
    // Binding claims the name at once, so that of two copies started together exactly one wins.
    if (bind(socket.get(), address.generic(), address.length) == 0) {
        if (listen(socket.get(), SOMAXCONN) != 0) {
            return;
        }
        listening_ = socket.release();
        notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &SingleCopy::answerLaterCopies);
        return;
    }
    if (errno == EADDRINUSE) {
        found_ = askToComeToFront(address, answerTime);
    }
}

SingleCopy::~SingleCopy()
{
    notifier_.reset();
    if (listening_ >= 0) {
        close(listening_);
    }
}

void SingleCopy::answerLaterCopies()
{
    while (true) {
        const Descriptor later(accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (later.get() < 0) {
            return;
        }
        if (peerIsThisUser(later.get())) {
            (void)!send(later.get(), &kAnswer, 1, MSG_NOSIGNAL);
            Q_EMIT frontRequested();
        }
    }
}

void tellOfASilentCopy()
{
    std::fwrite(kSilentCopyMessage.data(), 1, kSilentCopyMessage.size(), stderr);
    std::fflush(stderr);
    QMessageBox::warning(nullptr, QStringLiteral("Pimo"),
                         QStringLiteral("Pimo ne peut pas démarrer : une copie de Pimo est déjà "
                                        "ouverte, mais elle ne répond pas.\n\nFermez-la, puis "
                                        "relancez Pimo."));
}

}  // namespace pimo::desktop
