// The install, as a packager and a user meet it: `cmake --install` with
// DESTDIR into a temporary prefix puts the program, its desktop entry, icon
// and metainfo, the kit's shared library, public headers and package and the
// Designer plugin in place, and no header that only the tests use; the
// installed program, started through its command from another folder on a
// virtual X display, shows the same window as the build's own and writes
// nothing into the prefix; its plugins load from where they were installed;
// another project builds a Designer form against the kit's package and its
// checks pass; the prefix /usr puts the Designer plugin in Qt's own plugin
// folder; uninstalling a copy of the prefix leaves the original whole, a
// file changed since the install stays, the uninstall leaves nothing else
// behind, and in a prefix that had folders of its own (empty ones among
// them) it leaves the prefix as it found it. The install runs under a umask
// that would open folders and files to the group: their modes are Debian's
// all the same.
#include "shell/NetworkModule.h"
#include "shell/OwnModule.h"
#include "shell/PrintModule.h"
#include "support/XvfbChild.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

constexpr const char *kChildArgument = "--compare-windows";
const QString kPrefix = QStringLiteral("/usr/local");

// The headers the kit promises to other programs (QUORVANE_KIT_PUBLIC_HEADERS
// of the top CMakeLists.txt), below include/quorvane.
QStringList publicHeaders()
{
    QStringList headers = QStringLiteral(QUORVANE_KIT_PUBLIC_HEADERS).split(u',');
    headers << QStringLiteral("kit/KitExport.h");
    headers.sort();
    return headers;
}

struct Run
{
    bool started = false;
    bool finished = false;
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
        const QString &folder, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    result.started = process.waitForStarted(10000);
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// Every file and link below `root`, as paths relative to it.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Every file, folder and link below `root`, with its mode or its target, to
// compare a tree before and after.
QStringList stateOf(const QString &root)
{
    QStringList state;
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = QDir(root).relativeFilePath(info.absoluteFilePath());
        if (info.isSymLink())
            state << path + QStringLiteral(" -> ") + info.symLinkTarget();
        else
            state << QStringLiteral("%1 %2 %3")
                         .arg(path, info.isDir() ? QStringLiteral("folder") : QStringLiteral("file"))
                         .arg(int(info.permissions()), 0, 16);
    }
    state.sort();
    return state;
}

// ---- The child on the virtual display ----------------------------------------

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Starts `program` from `folder` with a config folder of its own, waits for
// its window to settle (its last screens show at most two pictures: a text
// caret may blink) and returns those screens; none when no window came.
QList<QImage> screensOf(QProcess &process, const QString &program, const QString &folder, const QString &config)
{
    const QImage empty = screen();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return {};
    QElapsedTimer clock;
    clock.start();
    while (screen() == empty) {
        if (clock.elapsed() > 20000)
            return {};
        QTest::qWait(100);
    }
    constexpr int kSettledShots = 10;
    QList<QImage> shots;
    QList<QImage> distinct;
    do {
        QTest::qWait(150);
        shots << screen();
        if (shots.size() > kSettledShots)
            shots.removeFirst();
        distinct.clear();
        for (const QImage &shot : std::as_const(shots))
            if (!distinct.contains(shot))
                distinct << shot;
    } while ((shots.size() < kSettledShots || distinct.size() > 2) && clock.elapsed() < 30000);
    return distinct;
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// The child: the build's program, then the installed one, each in a run of
// its own; says SAME when the installed program showed one of the build's
// screens, and saves both otherwise.
int runChild(int argc, char **argv, const QStringList &arguments)
{
    QApplication application(argc, argv);
    XvfbChild::endAfter(110000);
    const QString built = arguments.value(0);
    const QString installed = arguments.value(1);
    const QString folder = arguments.value(2);
    QTimer::singleShot(0, &application, [=] {
        QProcess builtProcess;
        const QList<QImage> reference = screensOf(builtProcess, built, folder, folder + QStringLiteral("/config-built"));
        stop(builtProcess);
        QTest::qWait(500);
        if (reference.isEmpty()) {
            XvfbChild::say(QStringLiteral("NOWINDOW"));
            QCoreApplication::exit(1);
            return;
        }
        QProcess installedProcess;
        const QList<QImage> screens =
            screensOf(installedProcess, installed, folder, folder + QStringLiteral("/config-installed"));
        stop(installedProcess);
        for (const QImage &shot : screens) {
            if (reference.contains(shot)) {
                XvfbChild::say(QStringLiteral("SAME"));
                QCoreApplication::exit(0);
                return;
            }
        }
        reference.first().save(folder + QStringLiteral("/built.png"));
        if (!screens.isEmpty())
            screens.first().save(folder + QStringLiteral("/installed.png"));
        XvfbChild::say(QStringLiteral("DIFFERENT"));
        QCoreApplication::exit(1);
    });
    return QApplication::exec();
}

} // namespace

class TestInstallXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsProgramKitAndDesktopFiles_data();
    void installsProgramKitAndDesktopFiles();
    void programResourcesLinkToTheData();
    void installsThePublicHeadersOnly();
    void publicHeadersIncludeOnlyWhatIsInstalled();
    void noTestOnlyHeaderIsInstalled_data();
    void noTestOnlyHeaderIsInstalled();
    void noInstalledHeaderNamesATestHook();
    void kitPicturesAreNotFiles();
    void packageOnlyFilesAreNotInstalled();
    void modesIgnoreTheUmask();
    void desktopEntryAndMetainfoAreValid();
    void installedPluginsLoad();
    void installedProgramShowsTheBuildsWindow();
    void consumerBuildsAgainstThePackage();
    void qtPrefixPutsThePluginInQtsFolder();
    void uninstallingACopyLeavesTheOriginalWhole();
    void uninstallLeavesWhatChangedSince();
    void uninstallLeavesNothing();
    void uninstallLeavesThePrefixAsItWas_data();
    void uninstallLeavesThePrefixAsItWas();

private:
    QString root() const { return m_stage + kPrefix; }
    QProcessEnvironment stagedEnvironment() const;
    Run install(const QString &stage, const QString &prefix) const;
    Run uninstall(const QString &stage, const QString &prefix) const;

    QTemporaryDir m_dir;
    QString m_stage;
    QStringList m_installed;
};

QProcessEnvironment TestInstallXvfb::stagedEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_stage);
    return environment;
}

// `cmake --install` of this build below `stage`, under a umask of 002, as a
// builder in a group of their own has it.
Run TestInstallXvfb::install(const QString &stage, const QString &prefix) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage);
    return run(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("umask 002 && exec \"$0\" --install \"$1\" --prefix \"$2\""),
                QStringLiteral(QUORVANE_CMAKE), QStringLiteral(QUORVANE_BUILD_DIR), prefix},
               environment, m_dir.path(), 60000);
}

// packaging/Uninstall.cmake, which `make uninstall` runs, below `stage`.
Run TestInstallXvfb::uninstall(const QString &stage, const QString &prefix) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage);
    return run(QStringLiteral(QUORVANE_CMAKE),
               {QStringLiteral("-DQUORVANE_PREFIX=") + prefix, QStringLiteral("-P"),
                QStringLiteral(QUORVANE_SOURCE_DIR "/packaging/Uninstall.cmake")},
               environment, m_dir.path(), 60000);
}

void TestInstallXvfb::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_stage = m_dir.filePath(QStringLiteral("stage"));
    const Run installed = install(m_stage, kPrefix);
    QVERIFY2(installed.finished && installed.exitCode == 0, qPrintable(installed.output));
    m_installed = filesBelow(m_stage);
    QVERIFY(!m_installed.isEmpty());
}

void TestInstallXvfb::installsProgramKitAndDesktopFiles_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths{
        "bin/quorvane", "lib/quorvane/bin/quorvane", "lib/quorvane/bin/libquorvane_network.so",
        "lib/quorvane/bin/libquorvane_printing.so", "share/applications/example.quorvane.Quorvane.desktop",
        "share/metainfo/example.quorvane.Quorvane.metainfo.xml", "include/quorvane/kit/CSliderH.h",
        "include/quorvane/numeric/CombiEditNumStd.h", "include/quorvane/dates/TCalendar.h",
        "include/quorvane/platform/Date.h", "lib/cmake/QuorvaneKit/QuorvaneKitConfig.cmake",
        "lib/cmake/QuorvaneKit/QuorvaneKitConfigVersion.cmake", "lib/cmake/QuorvaneKit/QuorvaneKitTargets.cmake",
        "lib/qt6/plugins/designer/libquorvane_designer.so", "include/quorvane/kit/KitExport.h",
        // GNUInstallDirs' library folder for this prefix: the library, its
        // name for the loader and the one other projects link.
        QStringLiteral("lib/libquorvane_kit.so.%1.%2.%3")
            .arg(QUORVANE_VERSION_MAJOR)
            .arg(QUORVANE_VERSION_MINOR)
            .arg(QUORVANE_VERSION_PATCH),
        QStringLiteral("lib/libquorvane_kit.so.%1").arg(QUORVANE_KIT_SOVERSION), "lib/libquorvane_kit.so",
        "share/doc/quorvane/copyright", "share/doc/quorvane/changelog.gz", "share/man/man1/quorvane.1.gz",
    };
    for (const char *size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128"})
        paths << QStringLiteral("share/icons/hicolor/%1/apps/example.quorvane.Quorvane.png").arg(QLatin1String(size));
    // Every picture, help document and the language table, with the data
    // of every architecture, and where the program looks for them: its
    // Resources folder is a link to that one.
    for (const QString &name : QDir(QStringLiteral(QUORVANE_SOURCE_DIR "/resources")).entryList(QDir::Files))
        paths << QStringLiteral("share/quorvane/") + name << QStringLiteral("lib/quorvane/Resources/") + name;
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void TestInstallXvfb::installsProgramKitAndDesktopFiles()
{
    QFETCH(QString, path);
    QVERIFY(QFileInfo::exists(root() + u'/' + path));
}

void TestInstallXvfb::programResourcesLinkToTheData()
{
    // The data is not copied under lib/: the program's Resources folder is a
    // link into share/, relative, so a staged or copied prefix keeps it.
    const QFileInfo resources(root() + QStringLiteral("/lib/quorvane/Resources"));
    QVERIFY(resources.isSymLink());
    QCOMPARE(resources.symLinkTarget(), root() + QStringLiteral("/share/quorvane"));
    QVERIFY(m_installed.filter(QStringLiteral("/lib/quorvane/Resources/")).isEmpty());
}

void TestInstallXvfb::installsThePublicHeadersOnly()
{
    // The application's window policy, the backends and the tests' hooks
    // stay in the source tree: a header installed by mistake would become a
    // promise to every program built on the kit.
    const QString include = root() + QStringLiteral("/include/quorvane");
    QStringList installed;
    QDirIterator it(include, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        installed << QDir(include).relativeFilePath(it.next());
    installed.sort();
    QCOMPARE(installed, publicHeaders());
}

void TestInstallXvfb::publicHeadersIncludeOnlyWhatIsInstalled()
{
    const QString include = root() + QStringLiteral("/include/quorvane");
    const QRegularExpression quoted(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                    QRegularExpression::MultilineOption);
    int headers = 0;
    QDirIterator it(include, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString header = it.next();
        ++headers;
        QFile file(header);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = quoted.globalMatch(text); match.hasNext();) {
            const QString named = match.next().captured(1);
            QVERIFY2(QFileInfo::exists(include + u'/' + named)
                         || QFileInfo::exists(QFileInfo(header).absolutePath() + u'/' + named),
                     qPrintable(QStringLiteral("%1 includes %2").arg(header, named)));
        }
    }
    QCOMPARE(headers, publicHeaders().size());
}

void TestInstallXvfb::noTestOnlyHeaderIsInstalled_data()
{
    // What the tests share among themselves, the stand-in for the desktop
    // included, is theirs alone.
    QTest::addColumn<QString>("header");
    const QDir support(QStringLiteral(QUORVANE_SOURCE_DIR "/tests/support"));
    for (const QString &header : support.entryList({QStringLiteral("*.h")}, QDir::Files))
        QTest::newRow(qPrintable(header)) << header;
}

void TestInstallXvfb::noTestOnlyHeaderIsInstalled()
{
    QFETCH(QString, header);
    for (const QString &path : std::as_const(m_installed))
        QVERIFY2(QFileInfo(path).fileName() != header, qPrintable(path));
}

void TestInstallXvfb::noInstalledHeaderNamesATestHook()
{
    // The hooks the kit's tests turn (another resources folder, no built-in
    // pictures) are declared in its private headers, which stay behind.
    const QString include = root() + QStringLiteral("/include/quorvane");
    int headers = 0;
    QDirIterator it(include, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString header = it.next();
        ++headers;
        QVERIFY2(!header.endsWith(QLatin1String("_p.h")), qPrintable(header));
        QFile file(header);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.contains("ForTests"), qPrintable(header));
    }
    QCOMPARE(headers, publicHeaders().size());
}

void TestInstallXvfb::kitPicturesAreNotFiles()
{
    // They are inside the kit's library: only the program's own folder keeps
    // copies, where they may replace the library's.
    for (const QString &path : std::as_const(m_installed))
        QVERIFY2(!path.endsWith(QLatin1String("/PointeurDown.png"))
                     || path == QStringLiteral("usr/local/share/quorvane/PointeurDown.png"),
                 qPrintable(path));
}

void TestInstallXvfb::packageOnlyFilesAreNotInstalled()
{
    // The lintian overrides and the library packages' own documents belong
    // to the Debian packages; an install has its one set of documents.
    for (const QString &path : std::as_const(m_installed)) {
        QVERIFY2(!path.contains(QLatin1String("/share/lintian/")), qPrintable(path));
        QVERIFY2(!path.contains(QLatin1String("/share/doc/")) || path.contains(QLatin1String("/share/doc/quorvane/")),
                 qPrintable(path));
    }
}

void TestInstallXvfb::modesIgnoreTheUmask()
{
    QDirIterator it(root(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const auto mode = [](QFileDevice::Permissions permissions) {
        int bits = 0;
        for (const auto &[flag, bit] : {std::pair{QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200},
                                        {QFileDevice::ExeOwner, 0100}, {QFileDevice::ReadGroup, 040},
                                        {QFileDevice::WriteGroup, 020}, {QFileDevice::ExeGroup, 010},
                                        {QFileDevice::ReadOther, 04}, {QFileDevice::WriteOther, 02},
                                        {QFileDevice::ExeOther, 01}})
            if (permissions & flag)
                bits |= bit;
        return bits;
    };
    int checked = 0;
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        const int bits = mode(info.permissions());
        const QString where = QStringLiteral("%1: %2").arg(info.absoluteFilePath(), QString::number(bits, 8));
        if (info.isDir())
            QVERIFY2(bits == 0755, qPrintable(where));
        else
            QVERIFY2(bits == 0644 || bits == 0755, qPrintable(where));
        ++checked;
    }
    QVERIFY(checked > 100);
}

void TestInstallXvfb::desktopEntryAndMetainfoAreValid()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Run desktop = run(QStringLiteral("desktop-file-validate"),
                            {root() + QStringLiteral("/share/applications/example.quorvane.Quorvane.desktop")},
                            environment, m_dir.path(), 30000);
    QVERIFY2(desktop.started, "desktop-file-validate is missing (desktop-file-utils)");
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(), qPrintable(desktop.output));
    const Run metainfo = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              root() + QStringLiteral("/share/metainfo/example.quorvane.Quorvane.metainfo.xml")},
                             environment, m_dir.path(), 30000);
    QVERIFY2(metainfo.started, "appstreamcli is missing (appstream)");
    QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.output));
}

void TestInstallXvfb::installedPluginsLoad()
{
    // The program's own loader, pointed at the installed program's folder.
    OwnModule::setFolderForTests(root() + QStringLiteral("/lib/quorvane/bin"));
    QVERIFY(NetworkModule::Loaded());
    QVERIFY(PrintModule::Loaded());
    OwnModule::setFolderForTests(QString());
}

void TestInstallXvfb::installedProgramShowsTheBuildsWindow()
{
    // Started from a folder that is neither the build's nor the prefix's.
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const XvfbChild::Result result = XvfbChild::runSelf(
        m_dir.filePath(QStringLiteral("display")),
        {QLatin1String(kChildArgument), QStringLiteral(QUORVANE_BUILD_DIR "/bin/quorvane"),
         root() + QStringLiteral("/bin/quorvane"), elsewhere},
        120000);
    QVERIFY2(result.finished && !result.crashed, qPrintable(result.output + result.errors));
    QVERIFY2(result.output.contains(QLatin1String("SAME")),
             qPrintable(QStringLiteral("%1%2\nscreens kept in %3").arg(result.output, result.errors, elsewhere)));
    if (QTest::currentTestFailed())
        m_dir.setAutoRemove(false);
}

void TestInstallXvfb::consumerBuildsAgainstThePackage()
{
    const QString build = m_dir.filePath(QStringLiteral("consumer"));
    QStringList configure{QStringLiteral("-S"), QStringLiteral(QUORVANE_SOURCE_DIR "/tests/consumer"),
                          QStringLiteral("-B"), build,
                          QStringLiteral("-DCMAKE_PREFIX_PATH=") + root(),
                          QStringLiteral("-DCMAKE_BUILD_TYPE=Release"),
                          QStringLiteral("-DCMAKE_CXX_COMPILER=" QUORVANE_CXX_COMPILER),
                          // The kit's library carries the sanitizers of the tree that built it.
                          QStringLiteral("-DCMAKE_CXX_FLAGS=" QUORVANE_CONSUMER_FLAGS),
                          QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=" QUORVANE_CONSUMER_FLAGS)};
    if (!QStringLiteral(QUORVANE_CCACHE).isEmpty())
        configure << QStringLiteral("-DCMAKE_CXX_COMPILER_LAUNCHER=" QUORVANE_CCACHE);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Run configured = run(QStringLiteral(QUORVANE_CMAKE), configure, environment, m_dir.path(), 60000);
    QVERIFY2(configured.finished && configured.exitCode == 0, qPrintable(configured.output));
    const Run built = run(QStringLiteral(QUORVANE_CMAKE), {QStringLiteral("--build"), build}, environment,
                          m_dir.path(), 150000);
    QVERIFY2(built.finished && built.exitCode == 0, qPrintable(built.output));

    // Nothing placed beside it: the pictures come from the kit's library.
    QVERIFY(!QFileInfo::exists(build + QStringLiteral("/Resources")));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("Resources"))));
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A prefix that is not Qt's: its plugin folder is named, as the README says.
    offscreen.insert(QStringLiteral("QT_PLUGIN_PATH"), root() + QStringLiteral("/lib/qt6/plugins"));
    const Run ran = run(build + QStringLiteral("/consumer"), {}, offscreen, m_dir.path(), 60000);
    QVERIFY2(ran.finished && ran.exitCode == 0 && ran.output.contains(QLatin1String(", 0 failed")),
             qPrintable(ran.output));
}

void TestInstallXvfb::qtPrefixPutsThePluginInQtsFolder()
{
    const QString stage = m_dir.filePath(QStringLiteral("stage-qt"));
    const QString prefix = QStringLiteral(QUORVANE_QT_PREFIX);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage);
    const Run installed = install(stage, prefix);
    QVERIFY2(installed.finished && installed.exitCode == 0, qPrintable(installed.output));
    const QString plugin = QStringLiteral(QUORVANE_QT_PLUGINS "/designer/libquorvane_designer.so");
    QVERIFY2(QFileInfo::exists(stage + prefix + u'/' + plugin), qPrintable(plugin));
    const QStringList files = filesBelow(stage + prefix);
    QCOMPARE(files.filter(QStringLiteral("libquorvane_designer.so")), QStringList{plugin});

    // The list of what was installed names it relative to the prefix, with
    // the bytes it had, and the uninstall finds it there.
    QFile list(stage + prefix + QStringLiteral("/lib/quorvane/installed-files.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n');
    QVERIFY(std::any_of(lines.begin(), lines.end(), [&plugin](const QString &line) {
        static const QRegularExpression entry(QStringLiteral("^file\t[0-9a-f]{64}\t(.+)$"));
        return entry.match(line).captured(1) == plugin;
    }));
    const Run uninstall = run(QStringLiteral(QUORVANE_CMAKE),
                              {QStringLiteral("-DQUORVANE_PREFIX=") + prefix, QStringLiteral("-P"),
                               QStringLiteral(QUORVANE_SOURCE_DIR "/packaging/Uninstall.cmake")},
                              environment, m_dir.path(), 60000);
    QVERIFY2(uninstall.finished && uninstall.exitCode == 0, qPrintable(uninstall.output));
    QCOMPARE(filesBelow(stage), QStringList());
}

void TestInstallXvfb::uninstallingACopyLeavesTheOriginalWhole()
{
    const QString copy = m_dir.filePath(QStringLiteral("copy"));
    const Run copied = run(QStringLiteral("cp"), {QStringLiteral("-a"), root(), copy},
                           QProcessEnvironment::systemEnvironment(), m_dir.path(), 60000);
    QVERIFY2(copied.finished && copied.exitCode == 0, qPrintable(copied.output));
    QVERIFY(!filesBelow(copy).isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DESTDIR"));
    const Run uninstall = run(QStringLiteral(QUORVANE_CMAKE),
                              {QStringLiteral("-DQUORVANE_PREFIX=") + copy, QStringLiteral("-P"),
                               QStringLiteral(QUORVANE_SOURCE_DIR "/packaging/Uninstall.cmake")},
                              environment, m_dir.path(), 60000);
    QVERIFY2(uninstall.finished && uninstall.exitCode == 0, qPrintable(uninstall.output));
    QCOMPARE(filesBelow(copy), QStringList());
    QCOMPARE(filesBelow(m_stage), m_installed);
}

void TestInstallXvfb::uninstallLeavesWhatChangedSince()
{
    // After the install, another installer put its own header and link in
    // place of two of ours: they are no longer this install's to remove.
    const QString stage = m_dir.filePath(QStringLiteral("stage-changed"));
    const Run installed = install(stage, kPrefix);
    QVERIFY2(installed.finished && installed.exitCode == 0, qPrintable(installed.output));
    const QString header = stage + kPrefix + QStringLiteral("/include/quorvane/kit/CSliderH.h");
    QFile file(header);
    QVERIFY(file.open(QIODevice::Append));
    file.write("// another version\n");
    file.close();
    const QString link = stage + kPrefix + QStringLiteral("/bin/quorvane");
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(QStringLiteral("/bin/sh"), link));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage);
    const Run uninstall = run(QStringLiteral(QUORVANE_CMAKE),
                              {QStringLiteral("-DQUORVANE_PREFIX=") + kPrefix, QStringLiteral("-P"),
                               QStringLiteral(QUORVANE_SOURCE_DIR "/packaging/Uninstall.cmake")},
                              environment, m_dir.path(), 60000);
    QVERIFY2(uninstall.finished && uninstall.exitCode == 0, qPrintable(uninstall.output));
    QCOMPARE(filesBelow(stage), (QStringList{"usr/local/bin/quorvane", "usr/local/include/quorvane/kit/CSliderH.h"}));
    QVERIFY2(uninstall.output.contains(QLatin1String("Left alone, changed since the install: ") + header),
             qPrintable(uninstall.output));
}

void TestInstallXvfb::uninstallLeavesNothing()
{
    // Neither the program nor anything else wrote into the prefix.
    QCOMPARE(filesBelow(m_stage), m_installed);

    const Run uninstall = run(QStringLiteral(QUORVANE_CMAKE),
                              {QStringLiteral("-DQUORVANE_PREFIX=") + kPrefix, QStringLiteral("-P"),
                               QStringLiteral(QUORVANE_SOURCE_DIR "/packaging/Uninstall.cmake")},
                              stagedEnvironment(), m_dir.path(), 60000);
    QVERIFY2(uninstall.finished && uninstall.exitCode == 0, qPrintable(uninstall.output));
    QCOMPARE(filesBelow(m_stage), QStringList());
    // The install made the prefix and every folder in it, so all of them
    // go; what is above the prefix is the stage's.
    QDirIterator it(m_stage, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList folders;
    while (it.hasNext())
        folders << QDir(m_stage).relativeFilePath(it.next());
    QCOMPARE(folders, QStringList{"usr"});
}

void TestInstallXvfb::uninstallLeavesThePrefixAsItWas_data()
{
    // A prefix as a plain Debian system has /usr/local: folders that are
    // there before any program is installed, some of them empty, and the
    // man link into one of them. The second install finds the first's
    // folders and its list.
    QTest::addColumn<int>("installs");
    QTest::newRow("installed once") << 1;
    QTest::newRow("installed twice") << 2;
}

void TestInstallXvfb::uninstallLeavesThePrefixAsItWas()
{
    QFETCH(int, installs);
    const QString stage = m_dir.filePath(QStringLiteral("stage-system-%1").arg(installs));
    const QString prefix = stage + kPrefix;
    for (const char *folder : {"bin", "include", "lib/cmake", "share/man", "share/applications"})
        QVERIFY(QDir().mkpath(prefix + u'/' + QLatin1String(folder)));
    QVERIFY(QFile::link(QStringLiteral("share/man"), prefix + QStringLiteral("/man")));
    const QStringList before = stateOf(stage);

    for (int i = 0; i < installs; ++i) {
        const Run installed = install(stage, kPrefix);
        QVERIFY2(installed.finished && installed.exitCode == 0, qPrintable(installed.output));
    }
    QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/man/man1/quorvane.1.gz")));
    const Run uninstalled = uninstall(stage, kPrefix);
    QVERIFY2(uninstalled.finished && uninstalled.exitCode == 0, qPrintable(uninstalled.output));
    QCOMPARE(stateOf(stage), before);
}

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0) {
            QStringList arguments;
            for (int j = i + 1; j < argc; ++j)
                arguments << QString::fromLocal8Bit(argv[j]);
            return runChild(argc, argv, arguments);
        }
    }
    QApplication application(argc, argv);
    TestInstallXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_install_xvfb.moc"
