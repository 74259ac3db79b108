// How long the real program takes to start and how much memory it needs, beside a bare window; and what it costs idle.

#include "bench/support/Ratio.h"
#include "common/persistence/AppLocalStore.h"
#include "platform/Settings.h"
#include "sim/Home.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto FIRST_FRAME = "Drew the first frame";
/// After it the answers of the home have arrived and been drawn.
constexpr auto SETTLING = 700ms;
// Its count also divides the CPU time in idleDashboard(), so it has to stay in seconds.
constexpr auto IDLING = 30s;

// Waits in an event loop instead of sleeping, since the simulated home lives in this process and
// could not answer the program meanwhile.
void pass(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

/// An installed program runs the QML compiled into it, and keeps what it compiles besides for its next start: the
/// tests' switch that makes every start compile its QML anew does not apply here.
QProcessEnvironment installedEnvironment()
{
    // Static, so all programs started by this process share one cache: what the runs in
    // Installation's constructor compile is there for the measured starts.
    static const QTemporaryDir cache;
    if (!cache.isValid())
        qFatal("no folder for the programs' cache");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QML_DISABLE_DISK_CACHE");
    environment.insert("XDG_CACHE_HOME", cache.path());
    return environment;
}

class Program
{
public:
    Program(const QString &name, const QStringList &arguments)
    {
        // The log is read from standard error. The clock starts just before the process does, so
        // creating the process counts as part of its start.
        _process.setProcessEnvironment(installedEnvironment());
        _process.setReadChannel(QProcess::StandardError);
        _age.start();
        _process.start(QCoreApplication::applicationDirPath() + u'/' + name, arguments);
    }

    // Waiting after the kill makes sure that the process is gone before the next one starts and is
    // measured.
    ~Program()
    {
        _process.kill();
        _process.waitForFinished();
    }

    /// From the start of the process until its log holds the text.
    double millisecondsUntil(const QByteArray &text)
    {
        // The whole log is searched each time, so a text that came in together with an earlier one
        // is still found. The clock is not restarted between calls: a second call also gives the
        // time since the process started.
        while (!log().contains(text)) {
            if (_process.state() == QProcess::NotRunning || _age.hasExpired(20000))
                qFatal("never logged: %s\n%s", text.constData(), _log.constData());
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return double(_age.nsecsElapsed()) / 1e6;
    }

    // Adds what has come in since the last call and returns everything logged so far, so two
    // counts taken from it can be subtracted.
    const QByteArray &log() { return _log += _process.readAll(); }
    // The second field of statm is the resident size in pages: 25000 pages of 4096 bytes make
    // 102.4 MB, in millions of bytes.
    double residentMegabytes() const { return fields("statm")[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6; }

    double cpuSeconds() const
    {
        // Counted from zero, fields 13 and 14 are the user and system time in clock ticks: 250 and
        // 50 at 100 ticks a second make 3 s. Splitting at spaces holds as long as the program's
        // name, an earlier field, contains none.
        const QByteArrayList stat = fields("stat");
        return (stat[13].toDouble() + stat[14].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

private:
    QByteArrayList fields(const QString &name) const
    {
        QFile file(QString("/proc/%1/%2").arg(_process.processId()).arg(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll().split(' ');
    }

    QProcess _process;
    QElapsedTimer _age;
    QByteArray _log;
};

/// An installation that has run before, in the simulated home.
struct Installation
{
    explicit Installation(bool signedIn) : firstScreen(signedIn ? "Drew tile::HomeView" : "Drew zcloud::LoginView")
    {
        // The program is a process of its own and cannot see this one's settings, so they are
        // handed over as arguments of the form --key=value.
        QMap<QString, QString> settings = home.settings();
        settings.insert({{"storage.dir", storage.path()}, {"log.level", "INFO"}});
        for (const auto &[key, value] : settings.asKeyValueRange())
            arguments.append("--" + key + u'=' + value);
        // The login is written from here into the folder that the program gets as its storage.dir.
        // The singletons are ended first, so that the store starts afresh on this folder. Signed
        // out, nothing is saved and the login screen is awaited instead.
        if (signedIn) {
            platform::endSingletons();
            platform::Settings::getInstance()->set("storage.dir", storage.path());
            common::AppLocalStore::save("userId", sim::Cloud::USER_ID);
            common::AppLocalStore::save("password", sim::Cloud::PASSWORD);
        }
        // Both programs have run before, and kept what they compiled.
        Program("bench-bare-window", {}).millisecondsUntil(FIRST_FRAME);
        Program firstRun("tamberu", arguments);
        firstRun.millisecondsUntil(firstScreen);
        pass(SETTLING);
    }

    sim::Home home;
    QTemporaryDir storage;
    QStringList arguments;
    QByteArray firstScreen;
};

struct Figure
{
    void report(benchmark::State &state, const std::string &name, double atMost) const
    {
        // A ratio of two medians, so a single slow start on either side hardly moves it. Medians
        // of 300 and 200 ms give 1.5, which still passes a limit of 1.5.
        const double ratio = bench::median(subjects) / bench::median(floors);
        state.counters[name + " floor"] = bench::median(floors);
        state.counters[name] = bench::median(subjects);
        bench::report(state, (name + " ratio").c_str(), ratio, ratio <= atMost);
    }

    std::vector<double> floors;
    std::vector<double> subjects;
};

void startUp(benchmark::State &state, bool signedIn)
{
    const Installation installation(signedIn);
    Figure frame, screen, memory;
    while (state.KeepRunning()) {
        {
            // The block ends the bare window before the real program starts, so the two do not
            // compete for the processor.
            Program bare("bench-bare-window", {});
            frame.floors.push_back(bare.millisecondsUntil(FIRST_FRAME));
            pass(SETTLING);
            memory.floors.push_back(bare.residentMegabytes());
        }
        Program tamberu("tamberu", installation.arguments);
        frame.subjects.push_back(tamberu.millisecondsUntil(FIRST_FRAME));
        screen.subjects.push_back(tamberu.millisecondsUntil(installation.firstScreen));
        pass(SETTLING);
        memory.subjects.push_back(tamberu.residentMegabytes());
    }
    // The bare window has a single screen, so its first frame is the floor for the program's first
    // screen too.
    screen.floors = frame.floors;
    frame.report(state, "frame ms", 1.5);
    screen.report(state, "screen ms", 2);
    memory.report(state, "memory MB", 1.5);
}

void idleDashboard(benchmark::State &state)
{
    const Installation installation(true);
    // Set after the installation's own run and before the program is created, since Program copies
    // this process's environment when it is constructed.
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    Program tamberu("tamberu",
                    installation.arguments + QStringList{"--log.level=DEBUG", "--log.filters=renderloop,ViewStage"});
    qunsetenv("QT_LOGGING_RULES");
    tamberu.millisecondsUntil(installation.firstScreen);
    pass(3 * SETTLING);

    // Counts mentions in the log, not frames, which is enough because the expected increase is
    // zero. None at all before idling would mean that the logging is off, and a later zero would
    // prove nothing.
    const qsizetype framesBefore = tamberu.log().count("renderloop");
    if (framesBefore == 0)
        qFatal("frames cannot be counted: Qt does not log them");
    const double cpuBefore = tamberu.cpuSeconds();
    while (state.KeepRunning())
        pass(IDLING);
    // The divisor is one idle span, so this holds for the single iteration registered below. Over
    // 30 s, the limit of 0.5 % is 0.15 s of CPU time.
    const double percent = 100 * (tamberu.cpuSeconds() - cpuBefore) / double(IDLING.count());
    const qsizetype frames = tamberu.log().count("renderloop") - framesBefore;
    bench::report(state, "frames", double(frames), frames == 0);
    bench::report(state, "% of a core", percent, percent < 0.5);
}

BENCHMARK_CAPTURE(startUp, toLogin, false)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, toDashboard, true)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(idleDashboard)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
