// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#include "app/InstanceChannel.h"
#include "files/LaunchRequest.h"
#include "files/NativeName.h"
#include "tests/Patience.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

using LaunchRequest::Request;
using LaunchRequest::Status;

Q_DECLARE_METATYPE(LaunchRequest::Status)
Q_DECLARE_METATYPE(InstanceChannel::Answer)
Q_DECLARE_METATYPE(LaunchRequest::Request)

class tst_LaunchRequest : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void roundTripOfOddPaths_data();
    void roundTripOfOddPaths();
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void channelHandsOverARequest();
    void aLaunchThatGaveUpOpensNothing();
    void aCopyStillStartingIsWaitedFor();
    void onlyTheGoAheadActs_data();
    void onlyTheGoAheadActs();
    void channelDropsWhatIsNotARequest_data();
    void channelDropsWhatIsNotARequest();
    void channelLetsASilentPeerGo();
    void staleSocketDoesNotBlockListening();
    void socketIsPrivate();
    void sendWithNobodyListeningFails();
    void peerGoneBeforeTheAnswer();
    void socketGoesWithTheChannel();
    void anyFolderLengthIsReached_data();
    void anyFolderLengthIsReached();
    void folderOthersControlIsNotUsed_data();
    void folderOthersControlIsNotUsed();
    void reasonsNameTheCause_data();
    void reasonsNameTheCause();
    void infoLinesOnlyWhenAskedFor_data();
    void infoLinesOnlyWhenAskedFor();
    void outOfDescriptorsNeitherSpinsNorLoses();
};

void tst_LaunchRequest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("file");

    QTest::newRow("raise") << QByteArray("QELVEXORA/2 RAISE\n") << Status::Complete << QString();
    QTest::newRow("open") << QByteArray("QELVEXORA/2 OPEN 15\n/home/ann/x.zod") << Status::Complete
                          << QStringLiteral("/home/ann/x.zod");
    QTest::newRow("open, UTF-8 name") << QByteArray("QELVEXORA/2 OPEN 14\n/tmp/\xc3\xa9t\xc3\xa9.zod")
                                      << Status::Complete << QStringLiteral("/tmp/\u00e9t\u00e9.zod");
    QTest::newRow("line break and CR in the name")
        << QByteArray("QELVEXORA/2 OPEN 11\n/a\nb\r\nc.zod") << Status::Complete << QStringLiteral("/a\nb\r\nc.zod");
    QTest::newRow("header still coming") << QByteArray("QELVEX") << Status::Incomplete << QString();
    QTest::newRow("length still coming") << QByteArray("QELVEXORA/2 OPEN 1") << Status::Incomplete << QString();
    QTest::newRow("path still coming") << QByteArray("QELVEXORA/2 OPEN 9\n/tmp/a") << Status::Incomplete << QString();
    QTest::newRow("nothing yet") << QByteArray() << Status::Incomplete << QString();
    QTest::newRow("unknown command") << QByteArray("QELVEXORA/2 QUIT\n") << Status::Invalid << QString();
    QTest::newRow("other version") << QByteArray("QELVEXORA/1 RAISE\n") << Status::Invalid << QString();
    QTest::newRow("garbage") << QByteArray("GET / HTTP/1.0\r\n\r\n") << Status::Invalid << QString();
    QTest::newRow("relative path") << QByteArray("QELVEXORA/2 OPEN 5\nx.zod") << Status::Invalid << QString();
    QTest::newRow("no length") << QByteArray("QELVEXORA/2 OPEN \n/a") << Status::Invalid << QString();
    QTest::newRow("zero length") << QByteArray("QELVEXORA/2 OPEN 0\n") << Status::Invalid << QString();
    QTest::newRow("length with a sign") << QByteArray("QELVEXORA/2 OPEN +2\n/a") << Status::Invalid << QString();
    QTest::newRow("length too long") << QByteArray("QELVEXORA/2 OPEN 99999\n/a") << Status::Invalid << QString();
    QTest::newRow("bytes after the path")
        << QByteArray("QELVEXORA/2 OPEN 6\n/a.zod/b.zod") << Status::Invalid << QString();
    QTest::newRow("bytes after raise") << QByteArray("QELVEXORA/2 RAISE\nX") << Status::Invalid << QString();
    QTest::newRow("NUL in path") << QByteArray("QELVEXORA/2 OPEN 8\n/a\0b.zod", 28) << Status::Invalid << QString();
    QTest::newRow("NUL before the end") << QByteArray("QELVEXORA/2 OPEN 8\n/a\0", 23) << Status::Invalid << QString();
    QTest::newRow("not UTF-8: a name's bytes as they are")
        << QByteArray("QELVEXORA/2 OPEN 7\n/a\xff.zod") << Status::Complete
        << (QStringLiteral("/a") + QChar(0xDCFF) + QStringLiteral(".zod"));
    QTest::newRow("too long") << (QByteArray("QELVEXORA/2 OPEN 8192\n/") + QByteArray(LaunchRequest::MaxBytes, 'a'))
                              << Status::Invalid << QString();
}

void tst_LaunchRequest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);
    QFETCH(QString, file);
    const LaunchRequest::Decoded decoded = LaunchRequest::decode(bytes);
    QCOMPARE(decoded.status, status);
    if (status == Status::Complete)
        QCOMPARE(decoded.request.fileToOpen, file);
}

void tst_LaunchRequest::roundTripOfOddPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("blanks") << QStringLiteral("/home/ann/my readings/  two  .zod");
    QTest::newRow("emoji and CJK") << QStringLiteral("/tmp/\U0001F600\u661f.zod");
    QTest::newRow("tab and quotes") << QStringLiteral("/tmp/a\t\"b\"'c'.zod");
    QTest::newRow("line breaks") << QStringLiteral("/tmp/first\nsecond\n.zod");
    QTest::newRow("longest path") << (QStringLiteral("/") + QString(4095, QLatin1Char('p')));
}

void tst_LaunchRequest::roundTripOfOddPaths()
{
    QFETCH(QString, path);
    const LaunchRequest::Decoded decoded = LaunchRequest::decode(LaunchRequest::encode({path}));
    QCOMPARE(decoded.status, Status::Complete);
    QCOMPARE(decoded.request.fileToOpen, path);
}

// A file name is bytes: those that are not UTF-8 (Latin-1 from an old disk,
// a cut sequence, an encoded surrogate) come out of the request exactly as
// they went in, and are shown as U+FFFD.
void tst_LaunchRequest::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    const QString bad(QChar(0xFFFD));
    QTest::newRow("UTF-8") << QByteArray("/tmp/M\xc3\xbcller.zod") << QStringLiteral("/tmp/M\u00fcller.zod");
    QTest::newRow("Latin-1") << QByteArray("/tmp/M\xfcller.zod") << "/tmp/M" + bad + "ller.zod";
    QTest::newRow("Latin-1 letters in a row")
        << QByteArray("/tmp/\xe9t\xe9\xe0.zod") << "/tmp/" + bad + "t" + bad + bad + ".zod";
    QTest::newRow("UTF-8 and Latin-1 mixed") << QByteArray("/tmp/\xc3\xa9\xe9.zod") << "/tmp/\u00e9" + bad + ".zod";
    QTest::newRow("emoji") << QByteArray("/tmp/\xf0\x9f\x98\x80.zod") << QStringLiteral("/tmp/\U0001F600.zod");
    QTest::newRow("emoji cut short") << QByteArray("/tmp/\xf0\x9f\x98.zod") << "/tmp/" + bad + bad + bad + ".zod";
    QTest::newRow("emoji cut at the end") << QByteArray("/tmp/\xf0\x9f\x98") << "/tmp/" + bad + bad + bad;
    QTest::newRow("overlong slash") << QByteArray("/tmp/\xc0\xaf.zod") << "/tmp/" + bad + bad + ".zod";
    QTest::newRow("encoded surrogate") << QByteArray("/tmp/\xed\xa0\x80.zod") << "/tmp/" + bad + bad + bad + ".zod";
    QTest::newRow("what an escaped byte would be in UTF-8")
        << QByteArray("/tmp/\xed\xb3\xbc.zod") << "/tmp/" + bad + bad + bad + ".zod";
    QTest::newRow("last code point") << QByteArray("/tmp/\xf4\x8f\xbf\xbf") << QStringLiteral("/tmp/\U0010FFFF");
    QTest::newRow("past the last code point") << QByteArray("/tmp/\xf4\x90\x80\x80") << "/tmp/" + bad + bad + bad + bad;
    QByteArray everyHighByte("/tmp/");
    QString everyHighByteShown = QStringLiteral("/tmp/");
    for (int b = 0x80; b <= 0xFF; ++b) {
        everyHighByte.append(char(b));
        everyHighByteShown.append(bad);
    }
    QTest::newRow("every byte from 0x80, alone") << everyHighByte << everyHighByteShown;
}

void tst_LaunchRequest::namesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = NativeName::fromBytes(bytes);
    QCOMPARE(NativeName::toBytes(name), bytes);
    QCOMPARE(NativeName::forDisplay(name), shown);

    const QByteArray request = LaunchRequest::encode({name});
    QVERIFY(request.endsWith('\n' + bytes));
    const LaunchRequest::Decoded decoded = LaunchRequest::decode(request);
    QCOMPARE(decoded.status, Status::Complete);
    QCOMPARE(decoded.request.fileToOpen, name);
    QCOMPARE(NativeName::toBytes(decoded.request.fileToOpen), bytes);
}

// A bare caller: connects to the channel in `folder` and sends a request to
// open `file`, without waiting for the answer. Its descriptor, or -1.
static int callWithRequest(const QString &folder, const QString &file)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(InstanceChannel::socketPath(folder));
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const QByteArray request = LaunchRequest::encode({file});
    if (fd >= 0
        && (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::write(fd, request.constData(), size_t(request.size())) != ssize_t(request.size()))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads what the socket holds now, without waiting; true once it was read.
static bool readAvailable(int fd, QByteArray &into)
{
    char chunk[64];
    const ssize_t count = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count > 0)
        into.append(chunk, count);
    return count > 0 || !into.isEmpty();
}

// The sender blocks until the answer comes, so it runs on a thread of its own
// while this thread's event loop serves the channel (unless `serve` is false:
// a running copy that does not answer, as one stopped with SIGSTOP).
static InstanceChannel::Outcome sendFromAnotherThread(const QString &folder, const Request &request,
                                                      int timeoutMs = 3000, bool serve = true)
{
    std::atomic<bool> done = false;
    InstanceChannel::Outcome outcome;
    std::thread sender([&] {
        outcome = InstanceChannel::send(folder, request, timeoutMs);
        done = true;
    });
    const QDeadlineTimer deadline(PatienceMs);
    while (!done && !deadline.hasExpired()) {
        if (serve)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        else
            QThread::msleep(10);
    }
    sender.join();
    return outcome;
}

// A channel whose owner keeps what it was asked and what it went on to do.
struct Listening
{
    QTemporaryDir dir;
    InstanceChannel channel;
    QList<Request> asked;    // requests it answered
    QList<Request> received; // requests it acted on
    QString refusal;         // empty: takes every request

    Listening()
    {
        channel.setHandler(
            [this](const Request &request) {
                asked.append(request);
                return refusal;
            },
            [this](const Request &request) { received.append(request); });
    }
    bool listen() { return channel.listen(dir.path()); }
};

void tst_LaunchRequest::channelHandsOverARequest()
{
    Listening running;
    QVERIFY(running.listen());

    QCOMPARE(sendFromAnotherThread(running.dir.path(), {QStringLiteral("/tmp/ann.zod")}).answer,
             InstanceChannel::Answer::Taken);
    // The go-ahead is the launch's last word: the copy acts once it reads it.
    QV_TRY_COMPARE(running.received, QList<Request>({{QStringLiteral("/tmp/ann.zod")}}));

    QCOMPARE(sendFromAnotherThread(running.dir.path(), {}).answer, InstanceChannel::Answer::Taken);
    QV_TRY_COMPARE(running.received.size(), 2);
    QCOMPARE(running.received.at(1).fileToOpen, QString());

    // A name with line breaks travels whole.
    const QString odd = QStringLiteral("/tmp/two\nlines.zod");
    QCOMPARE(sendFromAnotherThread(running.dir.path(), {odd}).answer, InstanceChannel::Answer::Taken);
    QV_TRY_COMPARE(running.received.size(), 3);
    QCOMPARE(running.received.at(2).fileToOpen, odd);

    // So does one that is not UTF-8, byte for byte.
    const QString latin1 = NativeName::fromBytes("/tmp/M\xfcller.zod");
    QCOMPARE(sendFromAnotherThread(running.dir.path(), {latin1}).answer, InstanceChannel::Answer::Taken);
    QTRY_COMPARE(running.received.size(), 4);
    QCOMPARE(NativeName::toBytes(running.received.at(3).fileToOpen), QByteArray("/tmp/M\xfcller.zod"));

    // The owner may refuse: the second launch learns it and why, and
    // nothing is done.
    running.refusal = QStringLiteral("it is about to end.");
    const InstanceChannel::Outcome refused = sendFromAnotherThread(running.dir.path(), {QStringLiteral("/tmp/bo.zod")});
    QCOMPARE(refused.answer, InstanceChannel::Answer::Refused);
    QCOMPARE(refused.reason, running.refusal);
    QCOMPARE(running.received.size(), 4);
}

// Two files opened at once: the second launch finds the lock taken before
// the first copy listens, and waits for it rather than give up.
void tst_LaunchRequest::aCopyStillStartingIsWaitedFor()
{
    Listening running;
    QTimer::singleShot(300, &running.channel, [&running] { QVERIFY(running.listen()); });
    const InstanceChannel::Outcome outcome = sendFromAnotherThread(running.dir.path(),
                                                                   {QStringLiteral("/tmp/two.zod")});
    QCOMPARE(outcome.answer, InstanceChannel::Answer::Taken);
    QV_TRY_COMPARE(running.received, QList<Request>({{QStringLiteral("/tmp/two.zod")}}));
}

// A running copy that does not answer in time (stopped, or busy): the second
// launch gives up and says so, and the request it left behind must not be
// acted on when the copy comes round to it.
void tst_LaunchRequest::aLaunchThatGaveUpOpensNothing()
{
    Listening running;
    QVERIFY(running.listen());
    const InstanceChannel::Outcome outcome = sendFromAnotherThread(running.dir.path(),
                                                                   {QStringLiteral("/tmp/late.zod")}, 300, false);
    QCOMPARE(outcome.answer, InstanceChannel::Answer::NoAnswer);
    QCOMPARE(outcome.reason, QStringLiteral("it did not answer in time."));

    // The copy comes round: it reads the request and answers, to nobody.
    QV_TRY_COMPARE(running.asked.size(), 1);
    // And it still takes the next launch's request, and acts on that one
    // alone: what the first left behind was read before the next arrived.
    QCOMPARE(sendFromAnotherThread(running.dir.path(), {QStringLiteral("/tmp/next.zod")}).answer,
             InstanceChannel::Answer::Taken);
    QV_TRY_COMPARE(running.received, QList<Request>({{QStringLiteral("/tmp/next.zod")}}));
}

// After the copy said it is ready, only the go-ahead makes it act: anything
// else, or a hang-up, leaves everything as it was. A slow go-ahead still counts.
void tst_LaunchRequest::onlyTheGoAheadActs_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("acted");
    QTest::newRow("go") << QByteArray("GO\n") << 0 << true;
    QTest::newRow("go after the idle limit") << QByteArray("GO\n") << 2500 << true;
    QTest::newRow("hang-up") << QByteArray() << 0 << false;
    QTest::newRow("something else") << QByteArray("NO\n") << 0 << false;
    QTest::newRow("go and more") << QByteArray("GO\nGO\n") << 0 << false;
}

void tst_LaunchRequest::onlyTheGoAheadActs()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, delayMs);
    QFETCH(bool, acted);
    Listening running;
    QVERIFY(running.listen());
    const int fd = callWithRequest(running.dir.path(), QStringLiteral("/tmp/ask.zod"));
    QVERIFY(fd >= 0);
    QByteArray answer;
    QV_TRY_VERIFY(readAvailable(fd, answer) && answer == "READY\n");
    QTest::qWait(delayMs);
    if (!reply.isEmpty())
        QCOMPARE(::write(fd, reply.constData(), size_t(reply.size())), ssize_t(reply.size()));
    ::close(fd);
    // A later launch's request: by the time it is acted on, the reply above
    // has long been read, so whatever that reply did is done.
    const Request next{QStringLiteral("/tmp/next.zod")};
    QCOMPARE(sendFromAnotherThread(running.dir.path(), next).answer, InstanceChannel::Answer::Taken);
    QV_TRY_VERIFY(running.received.contains(next));
    QList<Request> expected;
    if (acted)
        expected.append({QStringLiteral("/tmp/ask.zod")});
    expected.append(next);
    QCOMPARE(running.received, expected);
    QCOMPARE(running.asked.size(), 2);
}

void tst_LaunchRequest::channelDropsWhatIsNotARequest_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("garbage") << QByteArray("hello\n");
    QTest::newRow("relative path") << QByteArray("QELVEXORA/2 OPEN 8\n../x.zod");
    QTest::newRow("last version's request") << QByteArray("QELVEXORA/1 OPEN\n/tmp/x.zod\n");
    QTest::newRow("endless path") << (QByteArray("QELVEXORA/2 OPEN 8000\n/")
                                      + QByteArray(3 * LaunchRequest::MaxBytes, 'x'));
}

void tst_LaunchRequest::channelDropsWhatIsNotARequest()
{
    QFETCH(QByteArray, bytes);
    Listening running;
    QVERIFY(running.listen());

    QLocalSocket peer;
    peer.connectToServer(InstanceChannel::socketPath(running.dir.path()));
    QVERIFY(peer.waitForConnected(2000));
    peer.write(bytes);
    QV_TRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(peer.readAll(), QByteArray()); // no answer at all
    QVERIFY(running.received.isEmpty());

    // The channel still serves the next, well-formed request.
    QCOMPARE(sendFromAnotherThread(running.dir.path(), {QStringLiteral("/tmp/b.zod")}).answer,
             InstanceChannel::Answer::Taken);
    QV_TRY_COMPARE(running.received.size(), 1);
}

void tst_LaunchRequest::channelLetsASilentPeerGo()
{
    QTemporaryDir dir;
    InstanceChannel channel;
    QVERIFY(channel.listen(dir.path()));
    QLocalSocket peer;
    peer.connectToServer(InstanceChannel::socketPath(dir.path()));
    QVERIFY(peer.waitForConnected(2000));
    peer.write("QELVEXORA/2 OP"); // and then nothing more
    QV_TRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
}

void tst_LaunchRequest::staleSocketDoesNotBlockListening()
{
    QTemporaryDir dir;
    // A copy killed while listening leaves its bound socket file behind.
    const QByteArray path = QFile::encodeName(InstanceChannel::socketPath(dir.path()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(QFile::decodeName(path)));

    InstanceChannel channel;
    channel.setHandler([](const Request &) { return QString(); }, [](const Request &) {});
    QVERIFY(channel.listen(dir.path()));
    QCOMPARE(sendFromAnotherThread(dir.path(), {}).answer, InstanceChannel::Answer::Taken);
}

void tst_LaunchRequest::socketIsPrivate()
{
    QTemporaryDir dir;
    InstanceChannel channel;
    QVERIFY(channel.listen(dir.path()));
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(InstanceChannel::socketPath(dir.path())).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    QCOMPARE(st.st_mode & 0077, 0u); // nobody but the owner
}

void tst_LaunchRequest::sendWithNobodyListeningFails()
{
    QTemporaryDir dir;
    QCOMPARE(InstanceChannel::send(dir.path(), {}, 500).answer, InstanceChannel::Answer::NoAnswer);
}

// A second launch that sends its request and leaves before the answer: the
// answer goes nowhere, nothing is done, and the running copy must not die of
// it (a write to a closed socket raises SIGPIPE, which ends a process by
// default).
void tst_LaunchRequest::peerGoneBeforeTheAnswer()
{
    Listening running;
    QVERIFY(running.listen());
    for (int i = 0; i < 20; ++i) {
        const int fd = callWithRequest(running.dir.path(), QStringLiteral("/tmp/gone.zod"));
        QVERIFY(fd >= 0);
        ::close(fd);
        QCoreApplication::processEvents(); // this thread serves the channel
    }
    QV_TRY_COMPARE(running.asked.size(), 20);
    QVERIFY(running.received.isEmpty());
    QCOMPARE(sendFromAnotherThread(running.dir.path(), {}).answer, InstanceChannel::Answer::Taken);
}

// The socket lives as long as its channel: a copy that ends leaves no socket
// for the next one to find.
void tst_LaunchRequest::socketGoesWithTheChannel()
{
    QTemporaryDir dir;
    const QString path = InstanceChannel::socketPath(dir.path());
    {
        InstanceChannel channel;
        QVERIFY(channel.listen(dir.path()));
        QVERIFY(QFileInfo::exists(path));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(InstanceChannel::send(dir.path(), {}, 500).answer, InstanceChannel::Answer::NoAnswer);
}

// A socket's address holds 107 bytes of path, which a long home folder
// outgrows. The channel works in a folder of any length the system allows,
// and its socket lies in that very folder, never under a name cut short.
void tst_LaunchRequest::anyFolderLengthIsReached_data()
{
    QTest::addColumn<int>("extra"); // bytes of path below the temporary folder
    QTest::newRow("short") << 10;
    QTest::newRow("socket path of 107 bytes, the longest address") << -107;
    QTest::newRow("socket path of 108 bytes, one too many") << -108;
    QTest::newRow("150 bytes") << 150;
    QTest::newRow("3000 bytes") << 3000;
}

void tst_LaunchRequest::anyFolderLengthIsReached()
{
    QFETCH(int, extra);
    Listening running;
    QString deep = running.dir.path();
    // A negative figure: the socket's whole path has that many bytes.
    const qsizetype wanted = extra < 0 ? -extra - qsizetype(sizeof "/qel-vexora.socket" - 1) : deep.size() + extra;
    QVERIFY(wanted > deep.size() + 1);
    while (deep.size() < wanted) { // in names of at most 200 bytes, none empty
        const qsizetype room = wanted - deep.size() - 1;
        qsizetype take = std::min<qsizetype>(room, 200);
        if (room - take == 1)
            --take;
        deep += QLatin1Char('/') + QString(take, QLatin1Char('d'));
    }
    QCOMPARE(deep.size(), wanted);
    QVERIFY(QDir().mkpath(deep));
    const QString socket = InstanceChannel::socketPath(deep);
    if (extra < 0)
        QCOMPARE(QFile::encodeName(socket).size(), -extra);

    QVERIFY(running.channel.listen(deep));
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(socket).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    QCOMPARE(st.st_mode & 0077, 0u);
    QCOMPARE(QDir(deep).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("qel-vexora.socket")});

    QCOMPARE(sendFromAnotherThread(deep, {QStringLiteral("/tmp/deep.zod")}).answer, InstanceChannel::Answer::Taken);
    QTRY_COMPARE(running.received, QList<Request>({{QStringLiteral("/tmp/deep.zod")}}));
}

// The channel's folder is the user's own, as the lock's folder is: one that
// others may write in, or a link whoever made it points anywhere, is not used
// by either side.
void tst_LaunchRequest::folderOthersControlIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("others may write in it") << "others";
    QTest::newRow("the group may write in it") << "group";
    QTest::newRow("a link to a private folder") << "link";
}

void tst_LaunchRequest::folderOthersControlIsNotUsed()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real"));
    QVERIFY(QDir().mkdir(real));
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QString folder = real;
    if (kind == QLatin1String("link")) {
        folder = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(real, folder));
    } else {
        QVERIFY(::chmod(QFile::encodeName(real).constData(), kind == QLatin1String("others") ? 0703 : 0730) == 0);
    }
    {
        Listening running;
        QVERIFY(!running.channel.listen(folder));
        QCOMPARE(QDir(real).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
    }

    // A socket put there by hand is not called either.
    InstanceChannel elsewhere;
    elsewhere.setHandler([](const Request &) { return QString(); }, [](const Request &) {});
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0700) == 0);
    QVERIFY(elsewhere.listen(real));
    if (kind != QLatin1String("link"))
        QVERIFY(::chmod(QFile::encodeName(real).constData(), kind == QLatin1String("others") ? 0703 : 0730) == 0);
    const InstanceChannel::Outcome outcome = sendFromAnotherThread(folder, {QStringLiteral("/tmp/x.zod")}, 500);
    QCOMPARE(outcome.answer, InstanceChannel::Answer::NoAnswer);
    QCOMPARE(outcome.reason, QStringLiteral("it cannot be reached."));
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0700) == 0);
}

// What a second launch says names what went wrong.
void tst_LaunchRequest::reasonsNameTheCause_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("path over the request's limit") << "long path" << "the path is too long to hand over.";
    QTest::newRow("nobody listens in the folder") << "no channel"
                                                  << "it does not listen for files from other launches.";
    QTest::newRow("no folder") << "no folder" << "it cannot be reached (No such file or directory).";
}

void tst_LaunchRequest::reasonsNameTheCause()
{
    QFETCH(QString, situation);
    QFETCH(QString, reason);
    Listening running;
    QString folder = running.dir.path();
    QString file = QStringLiteral("/tmp/a.zod");
    if (situation == QLatin1String("long path")) {
        QVERIFY(running.listen());
        // Longer than the system takes, so it could not be opened anyway.
        file = QStringLiteral("/tmp/") + QString(LaunchRequest::MaxBytes, QLatin1Char('x')) + QStringLiteral(".zod");
    } else if (situation == QLatin1String("no folder")) {
        folder += QStringLiteral("/missing");
    }
    const InstanceChannel::Outcome outcome = sendFromAnotherThread(folder, {file}, 300);
    QCOMPARE(outcome.answer, InstanceChannel::Answer::NoAnswer);
    QCOMPARE(outcome.reason, reason);
    if (situation == QLatin1String("long path")) {
        QTest::qWait(100);
        QVERIFY(running.asked.isEmpty()); // nothing was sent
    }
}

namespace {
QList<QPair<QtMsgType, QByteArray>> logged;
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &)
{
    logged.append({type, QByteArray(context.category)});
}
} // namespace

// The channel's info lines (a second launch that gave up) are for whoever
// asks for them; by default it says nothing.
void tst_LaunchRequest::infoLinesOnlyWhenAskedFor_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("said");
    QTest::newRow("by default") << QString() << false;
    QTest::newRow("asked for") << "qv.*.info=true" << true;
}

void tst_LaunchRequest::infoLinesOnlyWhenAskedFor()
{
    QFETCH(QString, rules);
    QFETCH(bool, said);
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QSKIP("QT_LOGGING_RULES is set, and it overrides the rules under test");
    QLoggingCategory::setFilterRules(rules);
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });

    Listening running;
    QVERIFY(running.listen());
    const int fd = callWithRequest(running.dir.path(), QStringLiteral("/tmp/leaves.zod"));
    QVERIFY(fd >= 0);
    QByteArray answer;
    QTRY_VERIFY(readAvailable(fd, answer) && answer == "READY\n");
    ::close(fd); // leaves without its go-ahead
    QTRY_VERIFY(running.asked.size() == 1);
    // The hang-up is seen, and said or not, before the next call is answered.
    QCOMPARE(sendFromAnotherThread(running.dir.path(), {}).answer, InstanceChannel::Answer::Taken);
    QTRY_COMPARE(running.received, QList<Request>({{}}));
    const QPair<QtMsgType, QByteArray> line{QtInfoMsg, QByteArray("qv.instance")};
    QCOMPARE(logged.contains(line), said);
}

// With every descriptor in use, a waiting caller cannot be taken. The socket
// stays readable all that time: the running copy must not spin on it, and
// must take the call once descriptors are free again.
void tst_LaunchRequest::outOfDescriptorsNeitherSpinsNorLoses()
{
    Listening running;
    QVERIFY(running.listen());
    const int client = callWithRequest(running.dir.path(), QStringLiteral("/tmp/later.zod"));
    QVERIFY(client >= 0);

    // Use up every descriptor below a lowered limit.
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &original), 0);
    const int firstFree = ::dup(client);
    QVERIFY(firstFree >= 0);
    ::close(firstFree);
    rlimit low = original;
    low.rlim_cur = rlim_t(firstFree + 4);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    QList<int> used;
    for (int fd; (fd = ::dup(client)) >= 0;)
        used.append(fd);
    QCOMPARE(errno, EMFILE);

    timespec before{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    QTest::qWait(500);
    timespec after{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    const qint64 busyMs = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1'000'000;
    for (int fd : std::as_const(used))
        ::close(fd);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &original), 0);
    QVERIFY2(busyMs < 250, qPrintable(QStringLiteral("%1 ms of processor in 500 ms of waiting").arg(busyMs)));
    QVERIFY(running.received.isEmpty());

    QV_TRY_COMPARE(running.asked.size(), 1);
    char answer[7] = {};
    QCOMPARE(::read(client, answer, 6), ssize_t(6));
    QCOMPARE(QByteArray(answer), QByteArray("READY\n"));
    QCOMPARE(::write(client, "GO\n", 3), ssize_t(3));
    QV_TRY_COMPARE(running.received.size(), 1);
    ::close(client);
}

QTEST_GUILESS_MAIN(tst_LaunchRequest)
#include "tst_launchrequest.moc"
