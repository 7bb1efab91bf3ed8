// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/single_copy.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalSocket>

#include "desktop/platform/program_identity.h"

namespace pimo::desktop {

namespace {

// Room for an abstract name, less the leading zero byte that marks it as one.
constexpr qsizetype kLongestName = 107;
// A copy that holds the name answers a connection at once; one that does not
// within this time is not counted as running.
constexpr int kConnectMilliseconds = 1000;

QString fromView(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// ":0.1" and ":0" are the same server.
QString withoutScreenNumber(const QString& display)
{
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    return dot > display.lastIndexOf(QLatin1Char(':')) ? display.left(dot) : display;
}

// The process at the other end of a local socket runs as this program's user.
bool peerIsThisUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

bool askToComeToFront(const QString& name)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name, QIODevice::WriteOnly);
    return socket.waitForConnected(kConnectMilliseconds) &&
           peerIsThisUser(socket.socketDescriptor());
}

}  // namespace

QString copyName(uid_t user, QStringView platform, const DisplayEnvironment& environment)
{
    QString display;
    if (platform == u"xcb") {
        display = withoutScreenNumber(fromView(environment.display));
    } else if (platform == u"wayland") {
        display = environment.waylandDisplay.empty() ? QStringLiteral("wayland-0")
                                                     : fromView(environment.waylandDisplay);
    } else {
        return {};
    }
    const QString prefix = QStringLiteral("%1-%2-%3-").arg(applicationId()).arg(user).arg(platform);
    if (prefix.size() + display.size() > kLongestName) {
        display = QString::fromLatin1(
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    return prefix + display;
}

QString copyName(QStringView platform, const DisplayEnvironment& environment)
{
    return copyName(geteuid(), platform, environment);
}

SingleCopy::SingleCopy(const QString& name)
{
    if (name.isEmpty()) {
        return;
    }
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    // Listening first claims the name at once, so that of two copies started
    // together exactly one wins.
    if (server_.listen(name)) {
        connect(&server_, &QLocalServer::newConnection, this, &SingleCopy::answerLaterCopies);
        return;
    }
    anotherCopyRuns_ =
        server_.serverError() == QAbstractSocket::AddressInUseError && askToComeToFront(name);
}

void SingleCopy::answerLaterCopies()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        const bool sameUser = peerIsThisUser(socket->socketDescriptor());
        socket->abort();
        socket->deleteLater();
        if (sameUser) {
            Q_EMIT frontRequested();
        }
    }
}

}  // namespace pimo::desktop
