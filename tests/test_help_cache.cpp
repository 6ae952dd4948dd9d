#include "support/HelpFixture.h"
#include "support/TestWindow.h"

#include "help/HelpMenu.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// The help collection of a user without a home folder to write to: it lies in a folder of
// the user's own under the temporary folder, which another user cannot take over.
namespace {

const QString Collection = QStringLiteral("Velmoraq-Hilfe.qhc");
const QString OtherUsersBytes = QStringLiteral("Sammlung eines anderen Benutzers");
constexpr uid_t OtherUser = 65534;
constexpr uid_t ThirdUser = 65533;

// The user's home folder cannot take a cache (its parent is a file), and `temporary` is
// the temporary folder; as before once it ends.
class WithoutHome {
public:
    explicit WithoutHome(const QString& temporary)
        : home_(qgetenv("HOME")), tmp_(qgetenv("TMPDIR")), cache_(qgetenv("XDG_CACHE_HOME")),
          runtime_(qgetenv("XDG_RUNTIME_DIR")) {
        const QString file = temporary + QStringLiteral("/kein-ordner");
        QFile(file).open(QIODevice::WriteOnly);
        qputenv("HOME", QFile::encodeName(file + QStringLiteral("/home")));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        qunsetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    ~WithoutHome() {
        Restore("HOME", home_);
        Restore("TMPDIR", tmp_);
        Restore("XDG_CACHE_HOME", cache_);
        Restore("XDG_RUNTIME_DIR", runtime_);
    }

private:
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray home_, tmp_, cache_, runtime_;
};

// A folder shared by all users, as /tmp is.
void MakeShared(const QString& folder) {
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
}

bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct stat Status(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

bool IsPrivateFolderOf(const QString& path, uid_t user) {
    const struct stat status = Status(path);
    return S_ISDIR(status.st_mode) && status.st_uid == user && (status.st_mode & 0777) == 0700;
}

QString OwnName(uid_t user) {
    return QStringLiteral("velmoraq-%1").arg(user);
}

// Every help collection below `folder`.
QStringList Collections(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {Collection}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    return found;
}

// Opens topic 92 as the user sees it; true when it was shown without a message.
bool HelpWorks() {
    TestWindow w(CopyHelpFile);
    ThemenHilfe(*w, 92);
    for (const TestWindow::Message& message : w.messages)
        qWarning().noquote() << message.text;
    return w.messages.empty() && ShownTopic() == QStringLiteral("Testen");
}

} // namespace

class HelpCacheTest : public QObject {
    Q_OBJECT

private slots:
    // What may lie in the temporary folder before the user first asks for help, and where
    // the collection must then be.
    void withoutHome_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("ownFolder"); // in velmoraq-<uid>, else in a fresh private one
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("another user's collection at the once shared name")
            << QStringLiteral("shared collection") << true;
        QTest::newRow("another user's own folder") << QStringLiteral("other user's folder") << true;
        QTest::newRow("the user's name taken by a folder all may write to")
            << QStringLiteral("open folder") << false;
        QTest::newRow("the user's name taken by a link") << QStringLiteral("link") << false;
        QTest::newRow("the user's name taken by a file") << QStringLiteral("file") << false;
        QTest::newRow("the user's name taken by another user")
            << QStringLiteral("other owner") << false;
    }

    void withoutHome() {
        QFETCH(QString, before);
        QFETCH(bool, ownFolder);
        const bool root = ::geteuid() == 0;
        if ((before == QStringLiteral("other user's folder") ||
             before == QStringLiteral("other owner")) &&
            !root)
            QSKIP("Only root can leave a folder of another user.");
        QTemporaryDir shared;
        MakeShared(shared.path());
        QTemporaryDir elsewhere;
        const QString own = shared.filePath(OwnName(::geteuid()));
        const QString planted = shared.filePath(Collection);
        if (before == QStringLiteral("shared collection")) {
            QVERIFY(WriteFile(planted, OtherUsersBytes));
            QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 0444), 0);
        } else if (before == QStringLiteral("other user's folder")) {
            const QString other = shared.filePath(OwnName(OtherUser));
            QVERIFY(QDir().mkdir(other));
            QVERIFY(WriteFile(QDir(other).filePath(Collection), OtherUsersBytes));
            QCOMPARE(::chown(QFile::encodeName(other).constData(), OtherUser, OtherUser), 0);
            QCOMPARE(::chmod(QFile::encodeName(other).constData(), 0700), 0);
        } else if (before == QStringLiteral("open folder")) {
            QVERIFY(QDir().mkdir(own));
            QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0777), 0);
        } else if (before == QStringLiteral("link")) {
            QVERIFY(QFile::link(elsewhere.path(), own));
        } else if (before == QStringLiteral("file")) {
            QVERIFY(WriteFile(own, OtherUsersBytes));
        } else if (before == QStringLiteral("other owner")) {
            QVERIFY(QDir().mkdir(own));
            QCOMPARE(::chown(QFile::encodeName(own).constData(), OtherUser, OtherUser), 0);
            QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0700), 0);
        }

        {
            const WithoutHome noHome(shared.path());
            QVERIFY(HelpWorks());
        }

        QStringList collections = Collections(shared.path());
        QCOMPARE(Collections(elsewhere.path()), QStringList());
        if (before == QStringLiteral("shared collection")) {
            QCOMPARE(ReadFile(planted), OtherUsersBytes);
            QVERIFY(collections.removeOne(Collection));
        }
        if (before == QStringLiteral("other user's folder"))
            QVERIFY(collections.removeOne(OwnName(OtherUser) + u'/' + Collection));
        QCOMPARE(collections.size(), 1);
        const QString folder = shared.filePath(QFileInfo(collections.first()).path());
        QVERIFY2(IsPrivateFolderOf(folder, ::geteuid()), qPrintable(folder));
        if (ownFolder)
            QCOMPARE(folder, own);
        else
            QVERIFY2(folder != own && QFileInfo(folder).fileName().startsWith(u"velmoraq-"),
                     qPrintable(folder));
    }

    // Two other users without a home folder, one after the other, each with help and each
    // with a collection of their own; the first leaves nothing the second trips over.
    void twoUsersWithoutHome() {
        if (::geteuid() != 0)
            QSKIP("Only root can act as two other users.");
        QTemporaryDir shared;
        MakeShared(shared.path());
        for (const uid_t user : {OtherUser, ThirdUser}) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
            environment.insert(QStringLiteral("TMPDIR"), shared.path());
            environment.remove(QStringLiteral("XDG_CACHE_HOME"));
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("VELMORAQ_AS_OTHER_USER"), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.setChildProcessModifier([user] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
                    ::_exit(125);
            });
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("helpAsAnotherUser")});
            QVERIFY(child.waitForFinished(60000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAll().constData());
            const QString own = shared.filePath(OwnName(user));
            QVERIFY2(IsPrivateFolderOf(own, user), qPrintable(own));
            QVERIFY(QFile::exists(QDir(own).filePath(Collection)));
        }
    }

    // Started by twoUsersWithoutHome as another user.
    void helpAsAnotherUser() {
        if (qEnvironmentVariableIsEmpty("VELMORAQ_AS_OTHER_USER"))
            QSKIP("Run as another user by twoUsersWithoutHome.");
        QVERIFY(::geteuid() != 0);
        QVERIFY(HelpWorks());
    }
};

QTEST_MAIN(HelpCacheTest)
#include "test_help_cache.moc"
